#pragma once

#include <string>

namespace shoalkin {

enum ePOPUP_NUMBER : int;

// What the host's requests and answers need of the player's state.
class HostPlayer {
public:
    // False on the very first launch.
    virtual bool hasLaunchedBefore() = 0;
    virtual int clearedStages() = 0;
    virtual void forceLowSpecification() = 0;
    virtual void markReviewed() = 0;
    virtual void takeAchievementStates(const std::string& states) = 0;
    virtual void rememberSignIn(bool signedIn) = 0;

    virtual std::string buildCloudText() = 0;
    // Writes a cloud text into the settings store.
    virtual void storeCloudText(const std::string& text) = 0;
    // Decides between the cloud copy and the local data after the sign-in at start-up.
    virtual void mergeCloudText(const std::string& text) = 0;
    // Whether the text holds more progress than this device does.
    virtual bool isCloudTextAhead(const std::string& text) = 0;

protected:
    ~HostPlayer() = default;
};

// What they need of the popups.
class HostPopups {
public:
    // Opens a one-button box with two texts of the language table.
    virtual void showMessage(int titleText, int messageText) = 0;
    virtual void enableAdButtons(bool enabled) = 0;
    virtual void grantAdReward(ePOPUP_NUMBER asker) = 0;
    virtual void refreshSignInRow() = 0;

protected:
    ~HostPopups() = default;
};

}  // namespace shoalkin
