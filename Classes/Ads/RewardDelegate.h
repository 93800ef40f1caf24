#pragma once

namespace Ads {

/// How a video network's plug-in reports to the game when it does not go through the Java activity.
class RewardDelegate {
public:
    virtual void prepareSuccess(const char* appId) = 0;
    virtual void startPlaying(const char* appId, const char* networkKey) = 0;
    virtual void finishedPlaying(const char* appId) = 0;
    virtual void failedPlaying(const char* appId) = 0;
    virtual void adClose(const char* appId) = 0;

protected:
    ~RewardDelegate() = default;
};

}  // namespace Ads
