// The engine's own steps of a frame, which the runtime calls in the order of a frame. Nothing outside the engine
// calls these.
#pragma once

#include <functional>
#include <string_view>

class QObject;

namespace coral {

class Node;
class Task;
class TaskHandle;

namespace frame {

// Runs `work`, and logs what it throws with `what` in place of passing it on: one failing hook, task or callback
// never stops the rest of the frame.
void Guarded(std::string_view what, const std::function<void()>& work);

// Game time (game_time.cpp). Called once at the start of each frame with its length.
void AdvanceTime(float seconds);

// Tasks and delayed calls (task.cpp). Start runs the task's first step inside the call.
TaskHandle StartTask(Task task);
TaskHandle StartDelayedCall(double seconds, std::function<void()> callback);
// What waits for a frame, for seconds or for a condition, and the delayed calls that are due.
void RunTasks();
// What waits for the end of the frame.
void RunEndOfFrameTasks();
// Ends every task and delayed call; the engine does so once its tree is cleared.
void ClearTasks();

// Tweens (tween.cpp), and the camera's shake, which is a tween of the picture.
void StepTweens(float seconds);
void ClearTweens();
// Whether a tween of a set length is playing, as a panel sliding in: the motion of a change, not of the ambience.
bool TweensMoving();

// Clips (clip_player.cpp). A step works out where every clip stands (AdvanceClips) and then writes the values into
// the items (WriteClips), which is all of it that Qt does.
void StepClips(float seconds);
void AdvanceClips(float seconds);
void WriteClips();
// Gives the node a ClipPlayer for the `Clips` object that its template declares in its item.
void AttachClips(Node& node, QObject& clips);

// Triggers (trigger.cpp): the contacts of one fixed step.
void StepPhysics();

// The QML types that the engine's own parts add to "Coral.Kit", before any QML engine exists.
void RegisterClipTypes();

}  // namespace frame
}  // namespace coral
