// What the scene clips of level 5 share: a click hotspot armed with the hand cursor, a
// child clip sent to a frame, and the room's animation blocker raised or lowered for a clip.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/pattern_clip.h"
#include "engine/step_chain.h"

namespace rooms::l5 {

// Gives `hotspot` the hand cursor and runs `fn` on a click (press and release on it).
void armClick(rt::DisplayObject* hotspot, const std::string& key, std::function<void()> fn);
// Shows `frame` of the child clip `name` of `holder`, when there is one.
void showChild(rt::DisplayObject& holder, const std::string& name, int frame);
// The plain steps of a chain: frames `from` .. `to` - 1, each showing the next frame after
// the room's step delay.
std::vector<engine::Step> plainSteps(int from, int to);
// The rest of a chain the room owns, for when its clip is gone before the step now shown on
// `clip` fires: `end` runs on the room's clock at the time the chain would have reached
// frame `last`, one step delay a frame.
std::function<void()> endLater(engine::PatternClip& clip, int last,
                               std::function<void(engine::Room&)> end);
// The room's animation blocker shown for `clip`, for as long as its chain runs.
void block(engine::PatternClip& clip);
// The resting frame of `clip`: its own reasons for the blocker lifted; another reason that
// still holds (an open close-up, another chain) keeps the blocker shown.
void unblock(engine::PatternClip& clip);

}  // namespace rooms::l5
