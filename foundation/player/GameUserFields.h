// The fields of the player record: FIELD(type, name, default...). Names and order are the stored form, so
// fields that nothing reads any more stay. Included once for each use, hence no guard.
// clang-format off

FIELD(int, lastLifeRecoverTime, 0)
FIELD(std::string, dateStr)
FIELD(int, keepPlayTims, 0)
FIELD(int, keepStars, 100)
FIELD(std::int64_t, bestRecord, -1)
FIELD(int, lastPlayTime, 0)                     // Unix time of the last timed-gift video; 0 when none.
FIELD(int, GamePlayTimeCatch, 0)                // Statistics of the unfinished classic level.
FIELD(int, GamePlayBoundNum, 0)
FIELD(int, GamePlayWrongCatch, 0)
FIELD(int, GamePlayChangeNum, 0)
FIELD(int, GamePlayTipsNum, 0)
FIELD(int, GamePlayRocketNum, 0)
FIELD(int, GamePlayHummerNum, 0)
FIELD(int, GamePlayDicNum, 0)
FIELD(int, GamePlayWordDicNum, 0)
FIELD(int, QuotePlayTimeCatch, 0)               // And of the unfinished quote level.
FIELD(int, QuotePlayWrongCatch, 0)
FIELD(int, QuotePlayTipsNum, 0)
FIELD(int, version, InitScript::version)
FIELD(std::string, userName, "You")
FIELD(int, userPicture, 0)
FIELD(int, userPictureTemp, 0)                  // Drawn once, for the leaderboards.
FIELD(float, adValue, 0)                        // Ad revenue of the day, in US dollars.
FIELD(float, adValue3, 0)                       // Revenue since the last report at 0.01.
FIELD(float, adValue4, 0)                       // Likewise at 0.1.
FIELD(float, adValue5, 0)                       // Likewise at 0.001.
FIELD(int, nowDayLevel, 0)                      // Classic levels won today.
FIELD(bool, removeAD, false)
FIELD(std::vector<int>, Distribution_of_rewards) // Ids of the reward mails received.
FIELD(int, D0, -1)                              // Days of the month, from one to eight days after the first start.
FIELD(int, D1, -1)
FIELD(int, D2, -1)
FIELD(int, D3, -1)
FIELD(int, D4, -1)
FIELD(int, D5, -1)
FIELD(int, D6, -1)
FIELD(int, D7, -1)
FIELD(int, dailyGiftSaveDay, -1)                // Day of the month of the last daily gift.
FIELD(int, nowDay, -1)                          // Day of the month of the last daily reset.
FIELD(int, saveGaDay, 0)                        // Day of the month of the first start.
FIELD(int, OpenAds, 0)                          // Interstitials requested and videos watched.
FIELD(int, levelProcress, 0)                    // Classic levels won, and so the index of the next new one.
FIELD(int, levelPage, 0)                        // Where the level map shows that level.
FIELD(int, levelPageItemIndex, 0)
FIELD(int, boundWord, 0)                        // Extra words found in all.
FIELD(int, achievementStar, 0)
FIELD(int, answerWord, 0)                       // Board words found in all.
FIELD(int, quoteWord, 0)
FIELD(int, wrongWord, 0)
FIELD(int, GameMoney, 200)
FIELD(int, GameWaitAddMOneyPool, 0)             // Coins granted that the top bar has yet to count up.
FIELD(int, GameWaitAddExtarPool, 0)             // Likewise, for extra words.
FIELD(int, piggyBankMoney, 0)
FIELD(int, piggyBankLevel, 1)
FIELD(int, Brilliance, 0)
FIELD(int, BrilliancePool, 0)                   // Earned by the last level won.
FIELD(int, giftIndex, -1)                       // The gift box last reached.
FIELD(int, leveTitleName, 0)                    // Index of the highest title reached.
FIELD(int, inkIndex, -1)
FIELD(Ints<16>, inkOwn, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1)
FIELD(Ints<16>, inkMoney,
      800, 800, 800, 800, 1000, 1000, 1000, 1000, 1500, 1500, 1500, 1500, 2000, 2000, 2000, 2000)
FIELD(int, inkUnlockIndex, -1)
FIELD(int, promoteHummer, 2)                    // Free boosters held.
FIELD(int, promoteTip, 2)
FIELD(int, promoteRocket, 2)
FIELD(int, promotebEE, 0)
FIELD(int, promoteHummerCost, 200)              // Prices in coins.
FIELD(int, promoteTipCost, 100)
FIELD(int, promoteRocketCost, 300)
FIELD(int, promotebEEcost, 999)
FIELD(int, piggyBankMaxValue, firstPiggyBankCapacity)
FIELD(int, piggyBankAddGole, 100)               // Coins per level won.
FIELD(int, saveDataIndex, -1)                   // The level whose board is saved below.
FIELD(bool, haveData, false)                    // A saved board exists.
FIELD(bool, newGiftHand, false)
FIELD(std::vector<std::string>, saveAnswer)     // Board words found.
FIELD(std::vector<int>, saveTip)                // Cells revealed.
FIELD(std::vector<std::string>, Extra)          // Extra words found.
FIELD(std::vector<Vec2>, special)               // Column and row of the coin cells left.
FIELD(std::vector<int>, pupaList)               // Cells that still hold a pupa.
FIELD(int, pupaPlaced, pupasUncounted)          // Pupas put on the board in this run, or noPupasYet.
FIELD(bool, firsShowExtra, false)
FIELD(bool, firstShowRocket, false)             // The rocket is unlocked.
FIELD(bool, firstShowHummer, false)
FIELD(bool, firstShowTip, false)
FIELD(bool, firstShowExtraCoin, false)
FIELD(bool, firstShowAllPromote, false)
FIELD(bool, needGuide, true)                    // The tutorial is still to be played.
FIELD(bool, ShowPiggyBank, false)
FIELD(bool, IntroducePiggyBank, false)          // The introduction is due.
FIELD(bool, firstShowTitle, false)
FIELD(int, firstShowRocketIndex, 80)            // Progress at which each feature comes; -100 once it is past.
FIELD(int, firstShowHummerIndex, 64)
FIELD(int, firstShowTipsIndex, 1)
FIELD(int, firstShowInkIndex, 30)
FIELD(int, firsgShowPiggyBankIndex, 32)
FIELD(int, firstShowExtraCoinIndex, 0)
FIELD(int, firstShowAllPromoteIndex, -100)
FIELD(int, firstShowNewGiftHand, 20)
FIELD(bool, firShowNewGiftHandBool, true)       // The new-player gift is still to be offered.
FIELD(int, fitstShowTimeRewardIndex, 15)
FIELD(bool, firstShowTimeReward, false)
FIELD(bool, firstShowInterstitialAd, true)
FIELD(int, DailyGetMoney, 60)
FIELD(int, DailyGetTip, 2)
FIELD(int, DailyGetHummer, 2)
FIELD(int, daysFreeAds, 999)                    // Videos are offered while this is above 0.
FIELD(int, UserVideo, 0)                        // Reward videos watched.
FIELD(std::string, ABTEXT)                      // Test group; empty only on a first run.
FIELD(int, StarPigCountTime, 0)                 // Unix time at which the piggy bank filled; 0 until then.
FIELD(int, recoverPigTime, 259200)              // Seconds for which a full bank is on sale.
FIELD(std::string, TextDesignName)
FIELD(int, DataVersion, 43)
FIELD(std::string, downLoadJson)
FIELD(int, EvDCollectExtraWord, 0)              // Extra words today.
FIELD(int, SpellWrongWord, 0)                   // Wrong words today.
FIELD(std::string, Notification)
FIELD(bool, TAFirstStarTime, false)
FIELD(bool, testPiggyBank, false)
FIELD(bool, isNewUser, false)
FIELD(bool, isWhiteNoise, false)
FIELD(bool, isVideoPlanA, false)
FIELD(bool, INKTEXT, false)
FIELD(bool, testPiggyTime, true)
FIELD(bool, specialVideoModel, false)           // The timed gift pays its special reward.
FIELD(int, specialVideoTimes, 0)
FIELD(int, specialVideoLastTime, 0)
FIELD(int, specialVideoCombo, 0)
FIELD(int, nowDaysVideo, 0)
FIELD(int, protectBundleIndex, 3)               // Last level of the low-coin gift.
FIELD(bool, protectBundle, false)
FIELD(bool, protectMode, true)                  // That gift is still possible.
FIELD(bool, promoteEffectMode, true)
FIELD(bool, comboTestMode, true)
FIELD(bool, quoteTestMode, true)
FIELD(int, quoteUnlockLevel, 22)
FIELD(int, quotoSpaceLevel, 16)                 // Classic levels between two quote chapters.
FIELD(bool, firstShowQuote, true)
FIELD(bool, showQuoteTip, false)
FIELD(std::string, quoteGuideMode)
FIELD(int, sepcialCombo, 20)                    // Special combo banners left today.
FIELD(int, butterflyLockIndex, 70)
FIELD(bool, firstGuideToButterUI, true)
FIELD(int, butterActicity, 0)                   // The open scene: 0 tree, 1 forest, 2 garden.
FIELD(int, nextButterId, 0)
FIELD(std::vector<int>, butterflyLevel)         // Four parallel lists for each scene.
FIELD(std::vector<int>, butterflyKind)
FIELD(std::vector<int>, butterflyId)
FIELD(std::vector<std::string>, butterflyName)
FIELD(int, TreeLevel, 0)
FIELD(int, waitforUnlockButterId, 0)            // Kind of the butterfly being hatched.
FIELD(int, ActivityCollectButterfly, 0)         // Butterflies ready to hatch.
FIELD(int, pupaCount, 0)
FIELD(std::vector<int>, NewActivitySaveDay)     // Days of the month of the running event.
FIELD(int, InActivityCollectPupa, 0)            // Pupas towards the next butterfly.
FIELD(int, avaterRankIndex, 6)
FIELD(bool, isShowAvaterandRank, false)
FIELD(bool, isShowRename, true)                 // The name editor is still to be offered.
FIELD(bool, isShowRankGuide, false)
FIELD(int, rankGuideIndex, 24)
FIELD(bool, firstIntoRank, true)
FIELD(int, forestTreelevel, 0)
FIELD(int, forestNextButterId, 0)
FIELD(std::vector<int>, forestButterflyLevel)
FIELD(std::vector<int>, forestButterflyKind)
FIELD(std::vector<int>, forestButterflyId)
FIELD(std::vector<std::string>, forestButterflyName)
FIELD(int, gardenTreeLevel, 0)
FIELD(int, gardenNextButterId, 0)
FIELD(std::vector<int>, gardenButterflyLevel)
FIELD(std::vector<int>, gardenButterflyKind)
FIELD(std::vector<int>, gardenButterflyId)
FIELD(std::vector<std::string>, gardenButterflyName)
FIELD(bool, top10, true)                        // The day's revenue ranks that are still to be reported.
FIELD(bool, top20, true)
FIELD(bool, top30, true)
FIELD(bool, top40, true)
FIELD(bool, top50, true)
FIELD(int, quoteLevelProcess, 0)                // Quote levels won.
FIELD(int, curInLevel, 0)                       // The quote level being played.
FIELD(std::vector<int>, quoteLevelState)        // Of each blank of the unfinished level.
FIELD(std::vector<int>, quoteLevelTipState)
FIELD(int, quoteUnlockLevelCount, 0)
FIELD(int, quoteUnlockChapterCount, 0)
FIELD(int, quoteLevelsInChapter, 8)
FIELD(int, quoteLevelsAllChapterCount, 251)
FIELD(int, quoteTips, 2)
FIELD(int, quoteTipCost, 100)
FIELD(Ints<4>, quoteAdInterval, 4, 3, 3, 4)     // Levels between interstitials, used in turn.
FIELD(int, quoteIntervalIndex, 0)
FIELD(int, curIntervalAccum, 0)
FIELD(bool, shouldADsShow, false)
FIELD(bool, quoteNeedGuide, true)
FIELD(bool, firstUnlockQuote, true)
FIELD(std::string, lastLoginMonth)              // "year:month"
FIELD(int, BrillianceStandardPerMonth, 0)       // Brilliance when the month began.
FIELD(int, accumPerMonth, 0)                    // Brilliance earned this month.
FIELD(int, monthRankTopNum, 0)                  // Months finished in the top three.
FIELD(int, latestMonthRank, 200)                // 0 is first; 200 is off the board.
FIELD(std::string, latestLoginDate)             // "year:month:day"
FIELD(std::string, myLocation)
FIELD(std::string, defaultLocation, "Region")
FIELD(int, lastMonthAccum, 0)
FIELD(int, monthlyBestAccum, 0)
FIELD(std::string, tempUserId)
FIELD(bool, initDataBase, false)
FIELD(std::string, lastInitMonthlyBoardMonth)
FIELD(bool, needUpdateUserInfo, true)
FIELD(int, levelProcessPerMonth, 0)
FIELD(int, boundWordPerMonth, 0)
FIELD(int, answerWordPerMonth, 0)
FIELD(int, quoteLevelPerMonth, 0)
FIELD(int, indexCheckInterval, -1)
FIELD(int, indexCheckProgress, 0)
FIELD(int, noticeLevelRandomLimit, 6)
FIELD(Ints<5>, indexCheckLevel, 56, 88, 108, 124, 137)
FIELD(int, noticeLevel, 0)                      // Progress at which the next rank-up notice shows.
FIELD(bool, shouldShowLevelUpNotice, false)
FIELD(std::string, levelUpNoticceMsg)
FIELD(int, checkTag, 1)
FIELD(int, noticeTag, -1)
FIELD(int, lastIndex_MonthRegion, -1)
FIELD(int, targetIndex_MonthRegion, -1)
FIELD(int, lastIndex_MonthWorld, -1)
FIELD(int, targetIndex_MonthWorld, -1)
FIELD(int, lastIndex_MonthFriend, -1)
FIELD(int, targetIndex_MonthFriend, -1)
FIELD(int, noticeState, -1)
FIELD(std::string, facebookUserID)
FIELD(std::string, facebookUserName)
FIELD(std::string, facebookUserPicture)
FIELD(bool, isFirstShowFBLoginGUide, true)
FIELD(bool, isShouldShowFBLoginGuide, false)
FIELD(int, fbLoginIndex, 40)
FIELD(bool, firstFBLogin, true)
FIELD(bool, isFirstShowCloudStorage, true)
FIELD(std::string, lastUploadDay)
FIELD(int, uploadMetaDataLevelProgress, 0)      // Levels won since the last forced upload.
FIELD(int, GetDailyGiftDay2, -1)
FIELD(int, GetDailyGiftDay3, -1)
FIELD(int, GetDailyGiftDaysAccumStraight, 0)
FIELD(bool, GetDailyGiftStraight3DaysDone, false)
FIELD(int, GetDailyGiftDaysAccum, 0)
FIELD(bool, GetDailyGift3DaysDone, false)
FIELD(int, loginDaysAccum, 0)
FIELD(std::vector<std::string>, loginDates)     // 1, 3, 7 and 30 days after the first start.
FIELD(bool, send1DayEvent, false)
FIELD(bool, send3DayEvent, false)
FIELD(bool, send7DayEvent, false)
FIELD(bool, send30DayEvent, false)
FIELD(bool, sendOldUserEventDone, false)
FIELD(bool, shouldSendOldUserEvent, false)
FIELD(bool, send1DayEventRetention, false)
FIELD(bool, send3DayEventRetention, false)
FIELD(bool, send7DayEventRetention, false)
FIELD(bool, send30DayEventRetention, false)
FIELD(bool, newerThan146, false)
FIELD(bool, unLockLv80, false)
FIELD(bool, isInChampionshipSpellOut, false)    // Takes part in the weekend race.
FIELD(std::string, robotInfo)                   // The opponents, as JSON.
FIELD(int, spellScore, 0)
FIELD(int, spellIndex, -1)                      // Place in the race.
FIELD(int, lastSpellIndex, -1)
FIELD(std::string, spellEndTime)
FIELD(int, rocketGiftNum, 0)                    // Race rewards not yet collected.
FIELD(int, hammerGiftNum, 0)
FIELD(int, hintGiftNum, 0)
FIELD(int, beeGiftNum, 0)
FIELD(int, coinGiftNum, 0)
FIELD(bool, shouldShowSpellEndPoster, false)
FIELD(int, spellLevelLimit, 60)
FIELD(bool, openGift, false)                    // The level just won opens a gift box.
FIELD(Vec2, gift, -1, -1)                       // The gift bar: x levels done out of y.
FIELD(std::vector<int>, combineList)            // Butterflies that went into the last merge.
FIELD(int, envolutionLevel, 0)
FIELD(std::string, spellSettledEnd)             // The end of the last race settled on a clock that had passed it.
FIELD(std::string, butterflyRunEnded)           // "yyyy-MM-dd": the end of the last run that ended.
FIELD(float, timedGiftWait, -1)                 // Seconds of play before the timed gift; -1 by lastPlayTime.
// The orders whose goods this record holds, by id: written with the goods, so that a restore knows what to
// grant again. None in a record of an earlier release.
FIELD(std::optional<std::vector<std::string>>, grantedOrders)
// "yyyy-MM-dd": the latest day that a start reached. Where the periods beside the record are missing or fail
// their check, as on a new device, those up to it are taken as settled.
FIELD(std::string, periodsReached)
// clang-format on
