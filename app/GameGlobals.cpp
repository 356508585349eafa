/*
 * Defines the cross-scene globals and the routine that puts them back. Each start value stands
 * twice, once in its definition and once in resetGameGlobals, so a changed default or a new global
 * has to be entered in both places; otherwise a second engine in the same process starts
 * differently from the first.
 */
#include "app/GameGlobals.h"

int isPlaySound = 1;
int music = 1;
int effects = 1;
int I5_Height = 0;
int checkwinsize = 100;
std::array<int, 2> selectedcharacter = {1, 2};

int LanguageID = 10;
engine::RefPtr<engine::Dictionary> towerPositions;
float GlobalSizeX = 0;
float GlobalSizeY = 0;
engine::Size My_ScreenSize;
bool isIphone5 = false;
bool isIphone6 = false;
int I5_Width = 0;
float BtnScaleY = 1.0f;
float ScalePixels = 100;
bool IsScaleWithAnimation = false;
bool FullAdClosed = false;
std::vector<std::string> MoreAppImgPath;
std::vector<std::string> MoreAppImgUrl;
std::vector<std::string> MoreAppBTNImgPath;
std::vector<std::string> MoreAppBTNImgUrl;
std::vector<int> MoreAppExtras;
int MoreInterstitialDisplayRate = 3;
int MoreInterstitialRefreshRate = 3;
int MoreBTNRefreshRate = 3;

int IsMaking = 4;
std::array<int, 5> MilkFlag = {1, 0, 0, 0, 0};
std::array<int, 2> selectedCuttingItem = {4, 5};
std::array<int, 10> isCompleteStage = {};
std::array<int, 6> PlatformSequence = {};
int EnabledParticle = 0;

// Assigns in place, so references to the globals stay valid. createGameApplication registers it as
// a reset hook.
void resetGameGlobals() {
    isPlaySound = 1;
    music = 1;
    effects = 1;
    I5_Height = 0;
    checkwinsize = 100;
    selectedcharacter = {1, 2};

    LanguageID = 10;
    // Gives up this reference only; the dictionary lives on while another RefPtr holds it.
    towerPositions.reset();
    GlobalSizeX = 0;
    GlobalSizeY = 0;
    My_ScreenSize = engine::Size();
    isIphone5 = false;
    isIphone6 = false;
    I5_Width = 0;
    BtnScaleY = 1.0f;
    ScalePixels = 100;
    IsScaleWithAnimation = false;
    FullAdClosed = false;
    MoreAppImgPath.clear();
    MoreAppImgUrl.clear();
    MoreAppBTNImgPath.clear();
    MoreAppBTNImgUrl.clear();
    MoreAppExtras.clear();
    MoreInterstitialDisplayRate = 3;
    MoreInterstitialRefreshRate = 3;
    MoreBTNRefreshRate = 3;

    IsMaking = 4;
    MilkFlag = {1, 0, 0, 0, 0};
    selectedCuttingItem = {4, 5};
    // Assigning {} sets all ten flags to zero.
    isCompleteStage = {};
    PlatformSequence = {};
    EnabledParticle = 0;
}
