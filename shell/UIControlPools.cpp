/*
 * Fills the pools of board cells, letters and coins ahead of play and hands out their first
 * children on request, making more copies when a pool is too small.
 */
#include "classic/board/Block.h"
#include "classic/board/FlyText.h"
#include "classic/wheel/GameLetter.h"
#include "shell/UIControl.h"

namespace {

template <class T>
void add(Node& pool, const Template<T>& recipe, int count) {
  for (int i = 0; i < count; ++i) recipe.copyInto(pool);
}

// A pool of 50 asked for 60 gains 10; asked for 8 it gains none, as the negative count skips the
// loop. Counting starts from child 0, so two calls hand out the same objects, which stay in the
// pool.
template <class T>
std::vector<T*> firstOf(Node& pool, const Template<T>& recipe, int count) {
  add(pool, recipe, count - pool.childCount());
  std::vector<T*> taken;
  for (int i = 0; i < count; ++i) {
    if constexpr (std::is_same_v<T, Node>) taken.push_back(&pool.child(i));
    else taken.push_back(pool.child(i).get<T>());
  }
  return taken;
}

}  // namespace

// Adds to whatever the pools hold, so a second call would enlarge them again.
void UIControl::InitPool(int cells, int wheelLetters, int flyingLetters, int coins) {
  add(*blockPool, block, cells);
  add(*letterPool, gameLetter, wheelLetters);
  add(*flyTextPool, flyText, flyingLetters);
  add(*coinPool, coin, coins);
}

std::vector<Block*> UIControl::getBlockPool(int count) { return firstOf(*blockPool, block, count); }

std::vector<GameLetter*> UIControl::getLetterPool(int count) {
  return firstOf(*letterPool, gameLetter, count);
}

std::vector<FlyText*> UIControl::getFlyTextPool(int count) { return firstOf(*flyTextPool, flyText, count); }

std::vector<Node*> UIControl::getCoinPool(int count) { return firstOf(*coinPool, coin, count); }
