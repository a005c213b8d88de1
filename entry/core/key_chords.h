// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zanbar::entry {

enum class KeyChord { CtrlShift, AltShift };

// Sends a keyboard-layout chord to the desktop. This desktop switches layouts on its own,
// so the chord is sent as nothing.
inline void SendKeyChord(KeyChord) {}

// Ctrl+Shift, then Alt+Shift, as some change handlers do before their own work.
inline void SendKeyChords() {
  SendKeyChord(KeyChord::CtrlShift);
  SendKeyChord(KeyChord::AltShift);
}

}  // namespace zanbar::entry
