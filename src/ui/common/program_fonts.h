#pragma once

#include <QString>

// The fonts that travel inside the programs: "Bitstream Vera Serif" for the text and every
// dialog, "DX0000" for the tutor's drawn title, and "Bitstream Vera Sans Mono" for the score
// reports.
namespace mx::ui {

inline const QString kVeraSerifFamily = QStringLiteral("Bitstream Vera Serif");
inline const QString kTitleFamily = QStringLiteral("DX0000");
inline const QString kVeraSansMonoFamily = QStringLiteral("Bitstream Vera Sans Mono");

// Register the fonts with the application from the copies inside the program (a font installed
// on the system is shadowed). The text font is registered at start; the title font the first
// time it is needed, since every registration makes Qt read its font list anew. Each returns
// false when the font could not be registered; calling again does nothing.
bool RegisterProgramFonts();
bool RegisterTitleFont();
bool RegisterReportFont();

}  // namespace mx::ui
