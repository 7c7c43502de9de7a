#pragma once

#include <QString>

// The two fonts that travel inside the program: "Bitstream Vera Serif" for the text and every
// dialog, and "DX0000" for the drawn title.
namespace mx::ui {

inline const QString kVeraSerifFamily = QStringLiteral("Bitstream Vera Serif");
inline const QString kTitleFamily = QStringLiteral("DX0000");

// Registers both with the application (a font already installed on the system is simply
// shadowed); a missing one is skipped. Returns how many were registered.
int RegisterProgramFonts();

}  // namespace mx::ui
