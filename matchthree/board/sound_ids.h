#pragma once
// The match-three game's sound numbers (the application's sound table).

namespace winqor::sound {

constexpr int kGotSet = 0;         // runs scored, longest run 3
constexpr int kGotSetBig = 1;      // runs scored, a run longer than 3
constexpr int kCombo = 2;          // 2..6: runs of the swap itself, then each cascade
constexpr int kBad = 7;            // no swap possible, swap back
constexpr int kGemOnGem = 8;       // gems landing
constexpr int kExplode = 9;        // the board explodes at the end of a game
constexpr int kClick = 10;
constexpr int kSelect = 11;        // gem selected
constexpr int kMenuClick = 12;     // any button pressed
constexpr int kMultiShot = 13;     // two or more runs at once
constexpr int kGo = 14;            // start of play
constexpr int kLevelUp = 15;       // the whirlpool passes radius 80
constexpr int kGameOver = 16;
constexpr int kFireCrackle = 17;   // a new level begins
constexpr int kWarning = 18;       // timed mode, little time left
constexpr int kWhirlpool = 19;     // the whirlpool (looping)
constexpr int kExcellent = 20;     // "EXCELLENT!"
constexpr int kCount = 21;

}  // namespace winqor::sound
