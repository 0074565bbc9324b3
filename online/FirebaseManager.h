#pragma once

#include <string>

#include "foundation/Singleton.h"

/// Starts the backend's services and holds the game's remote values. Nothing waits for it: until
/// `load_config_done`, readers see the initial values below.
class FirebaseManager : public Singleton<FirebaseManager> {
 public:
  bool firebaseInitialized = false;  ///< The first fetch is over, whatever came of it.
  bool load_config_done = false;     ///< The values have been read, which happens once a run.

  bool isactivity = true;  ///< The butterfly event.
  bool firebase_quoto_game = true;
  bool show_New_Leadboard = false;
  bool open_firebase_storage = false;
  bool open_spell_out_android = false;
  float get_country = 0;

  double hightValue = 0;
  // The day's ad revenue, in US dollars, that puts a player among the top tenths.
  double AdLTV_OneDay_Top10Percent = 0;
  double AdLTV_OneDay_Top20Percent = 0;
  double AdLTV_OneDay_Top30Percent = 0;
  double AdLTV_OneDay_Top40Percent = 0;
  double AdLTV_OneDay_Top50Percent = 0;

  std::string rank_json;
  std::string rank_json_new;  ///< Replaces the packaged rank list, unless it is empty.
  std::string month_rank_json;
  std::string month_rank_json_new;
  std::string Distribution_of_rewards;
  std::string need_Update;

  /// The dependency check has passed.
  static bool firebaseIsReady();

  void Init();

 protected:
  void awake() override { Init(); }

 private:
  void onDependenciesChecked(const std::string& status);
  void InitializeRemoteConfig();
  void FetchDataAsync();
  void FetchComplete();
  void RemoteConfigABTest();
};
