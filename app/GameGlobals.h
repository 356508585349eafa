#pragma once
// The game's cross-scene state: plain process-wide globals, read and written
// by name from every scene. None is saved; each process (and each test,
// through resetGameGlobals) starts from the values noted here.
//
// Everything here belongs to the game thread; the host's callbacks reach it
// only through the engine's game-thread queue.

#include <array>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"
#include "engine/storage/Dictionary.h"

// --- Sound and layout -------------------------------------------------------
extern int isPlaySound;                     // 1: sound switch on (the volumes do the muting)
extern int music;                           // 1: foreground restores the music volume
extern int effects;                         // 1: foreground restores the effects volume
extern int I5_Height;                       // edge inset: 44 from launch until a scene clears it
extern int checkwinsize;                    // 100; layouts test it for 1, which never holds
extern std::array<int, 2> selectedcharacter;  // {1, 2}

// --- Written at launch or by the host ------------------------------------------
extern int LanguageID;                      // 10; launch stores the chosen language
extern engine::RefPtr<engine::Dictionary> towerPositions;  // "MultiLanguage.plist", kept for the process
extern float GlobalSizeX;                   // window size before the design resolution
extern float GlobalSizeY;
extern engine::Size My_ScreenSize;          // size class found at launch
extern bool isIphone5;
extern bool isIphone6;
extern int I5_Width;
extern float BtnScaleY;                     // 1.0; 0.8 after launch
extern float ScalePixels;                   // banner height + 1, from the host
extern bool IsScaleWithAnimation;
extern bool FullAdClosed;
extern std::vector<std::string> MoreAppImgPath;
extern std::vector<std::string> MoreAppImgUrl;
extern std::vector<std::string> MoreAppBTNImgPath;
extern std::vector<std::string> MoreAppBTNImgUrl;
extern std::vector<int> MoreAppExtras;
extern int MoreInterstitialDisplayRate;     // 3
extern int MoreInterstitialRefreshRate;     // 3
extern int MoreBTNRefreshRate;              // 3: seconds between more-apps button images

// --- Handed between scenes ---------------------------------------------------------
extern int IsMaking;                        // dish the eating scene serves (4: milkshake)
extern std::array<int, 5> MilkFlag;         // milkshake red, green, blue, topping, straw
extern std::array<int, 2> selectedCuttingItem;  // the two vegetables to cut
extern std::array<int, 10> isCompleteStage; // repair activity done flags, by code - 1
extern std::array<int, 6> PlatformSequence; // tile designs laid in the platform activity
extern int EnabledParticle;                 // bulb chosen in the bulb activity

// Puts every global above back to its start value (tests start each engine
// from a fresh process's state this way).
void resetGameGlobals();
