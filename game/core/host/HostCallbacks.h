#pragma once

// The native methods through which the host reports back, exported from the library under the name
// of the host class that declares each. The host calls them on the engine's thread, between frames,
// and never from inside a request. Texts are UTF-8.
extern "C" {

// Answers to "getAdIdJNI" and "getContactUsJNI".
void MyJniHelper_ReciveAdIdJNI(const char* systemVersion, const char* appVersion);
void MyJniHelper_ReciveAdIdNewJNI(const char* systemVersion, const char* appVersion);
void MyJniHelper_fnDisPlaySizeJNI(int width, int height);
void MyJniHelper_fnBannerHeightJNI(float height);
// The games service's list of achievements and their states.
void MyJniHelper_fnAchievementCheckJNI(const char* achievements);
void MyJniHelper_fnSaveGameResultJNI(bool saved);
void MyJniHelper_fnCloudLoadFailJNI();

void Admob_fnRewardVideoComplete();
void Admob_fnRewardVideoClose();
void Admob_fnRewardVideoReady();

void AppActivity_fnGoogleSignIn();
void AppActivity_fnGoogleSignOut();
void AppActivity_fnSetTrueReview();

// The saved game; an empty text when the player has none.
void SaveGame_fnLoadGameDataJNI(const char* text);
}
