#pragma once

/// What the Java activity reports back. Each acts at once, so it must be called on the main thread.
namespace Ext {

// A rewarded video starts, then fails or is closed; one that played to its end finishes before it is closed.
// The saved flags tell the movie character's video from the shop's.
void movieStartPlaying();
void movieFailedPlaying();
void movieFinishedPlaying();
void movieAdClose();

/// The share sheet has finished, whatever came of it.
void postShareNotification();

}  // namespace Ext
