#pragma once

// The handlers of the script's instructions.  Each is called with pc at its
// opcode byte, moves pc past the opcode and its operands, then acts: it
// either returns (the next idle call runs the next instruction) or enters a
// scene that takes over until it finishes.

namespace vex {

class ScriptRunner;

namespace commands {

// Types the text into the message window and keeps it for the page.
void message(ScriptRunner& runner);
// Waits for a click unless the unit is skipped; ends instant text either way.
void clickWait(ScriptRunner& runner);
void newLine(ScriptRunner& runner);
void newPage(ScriptRunner& runner);
// Loads the picture to show next; nothing changes on the screen yet.
void loadImage(ScriptRunner& runner);
// The loaded picture fades in; clear_image fades the picture out to black.
void showImage(ScriptRunner& runner);
void clearImage(ScriptRunner& runner);
// Replaces the loaded script; one that does not exist ends the game through
// a "スクリプトエラー" box.
void loadScript(ScriptRunner& runner);
void labelSet(ScriptRunner& runner);
// A target beyond the script starts it again at offset 0.
void labelJump(ScriptRunner& runner);
void wait(ScriptRunner& runner);
void windowTitle(ScriptRunner& runner);
// Shows the title menu; starting from it goes on after this instruction.
void title(ScriptRunner& runner);
// Waves are not played while skipping or while Control is held; music and
// CD tracks always start.
void wavePlay(ScriptRunner& runner);
void waveStop(ScriptRunner& runner);
void midiPlay(ScriptRunner& runner);
void midiStop(ScriptRunner& runner);
void cdPlay(ScriptRunner& runner);
void cdStop(ScriptRunner& runner);

}  // namespace commands
}  // namespace vex
