/*
 * Handles the four appearance commands (colours, font, quotes, toolbar), each with the same
 * pattern. The old value is captured first, and the dialog gets a try callback that changes the
 * session or presenter at once as a live preview. When the dialog finishes, an accept hands the
 * session's Keep result to the player, while a cancel restores the old value and redraws only if
 * something changed. Finished then either continues a start-up step or returns focus to the
 * screen. The quotes dialog also serves as a start-up step, with a done callback that resumes the
 * sequence.
 */
#include "ui/moralix/appearance_controller.h"

#include <QFontDatabase>

#include "platform/text.h"
#include "ui/moralix/colour_dialog.h"
#include "ui/moralix/command_registry.h"
#include "ui/moralix/font_dialog.h"
#include "ui/moralix/menu_bar.h"
#include "ui/moralix/quotes_dialog.h"
#include "ui/moralix/screen_presenter.h"
#include "ui/moralix/toolbar_dialog.h"
#include "ui/moralix/tutor_dialog_host.h"
#include "ui/moralix/tutor_player.h"

namespace mx::ui {

namespace {

// The scalable faces for Latin text that the computer has (and the program carries), in
// Windows-1252.
std::vector<std::string> SystemFaces() {
  std::vector<std::string> faces;
  for (const QString& family : QFontDatabase::families(QFontDatabase::Latin)) {
    // Family names starting with '@' or '.' are skipped, and so are faces that cannot be scaled.
    if (family.startsWith(QLatin1Char('@')) || family.startsWith(QLatin1Char('.'))) continue;
    if (!QFontDatabase::isScalable(family)) continue;
    // Names for which ToCp1252 returns no value are left out, so every listed face can be stored
    // in Windows-1252.
    if (std::optional<std::string> face = platform::ToCp1252(family)) faces.push_back(*face);
  }
  return faces;
}

}  // namespace

void AppearanceController::Register(CommandRegistry& commands) {
  commands.Handle(command::kColours, [this] { OpenColours(); });
  commands.Handle(command::kFont, [this] { OpenFont(); });
  // Opened from the menu, the quotes dialog gets no done, so closing it returns focus to the
  // screen; as a start-up step, done continues the sequence.
  commands.Handle(command::kQuotes, [this] { OpenQuotes(nullptr); });
  commands.Handle(command::kToolbar, [this] { OpenToolbar(); });
  commands.HandleStep(StartupStep::kQuotes,
                      [this](std::function<void()> done) { OpenQuotes(std::move(done)); });
}

void AppearanceController::Finished(const std::function<void()>& done) {
  // A start-up step's done takes over; otherwise the keyboard focus goes back to the tutor screen.
  if (done) {
    done();
  } else {
    context().presenter.FocusScreen();
  }
}

void AppearanceController::OpenColours() {
  // Captured before the dialog opens: these are the values that KeepColours and RestoreColours
  // work from after the previews have changed the session.
  int scheme = context().session.options().colour_scheme;
  int saturation = context().session.options().saturation;
  auto try_colours = [this](int new_scheme, int new_saturation) {
    context().session.SetColourScheme(new_scheme, new_saturation);
    context().presenter.ApplyColours();
    // The dialog gets back the colours the session computed for the trial values.
    return context().session.colours();
  };
  auto* dialog =
      new ColourDialog(context().dialogs, scheme, saturation, try_colours, &context().window);
  OpenDialog<ColourDialog>(dialog, [this, scheme, saturation](ColourDialog&, int result) {
    TutorSession& session = context().session;
    if (result == QDialog::Accepted) {
      context().player.Play(session.KeepColours(scheme, saturation));
    } else if (session.RestoreColours(scheme, saturation)) {
      context().presenter.ApplyColours();
    }
    Finished();
  });
}

void AppearanceController::OpenFont() {
  ScreenPresenter& presenter = context().presenter;
  FontDialog::Setup setup;
  setup.font = presenter.main_font();
  setup.faces = FontFaceList(SystemFaces());
  setup.automatic_points = presenter.AutomaticFontHeight().points;
  setup.pixels_per_inch = presenter.pixels_per_inch();
  setup.mac_wrapper = context().session.start().arguments.mac_wrapper;
  // Copied before setup is moved into the dialog; this is the font restored on cancel.
  FontChoice old_font = setup.font;
  auto try_font = [this](const FontChoice& font) { context().presenter.SetMainFont(font); };
  auto* dialog = new FontDialog(context().dialogs, std::move(setup), try_font, &context().window);
  OpenDialog<FontDialog>(dialog, [this, old_font](FontDialog&, int result) {
    ScreenPresenter& shown = context().presenter;
    if (result == QDialog::Accepted) {
      context().player.Play(context().session.KeepMainFont(old_font, shown.main_font()));
    } else if (!(shown.main_font() == old_font)) {
      shown.SetMainFont(old_font);
    }
    Finished();
  });
}

void AppearanceController::OpenQuotes(std::function<void()> done) {
  bool fancy = context().session.options().fancy_quotes;
  auto try_quotes = [this](bool new_fancy) {
    context().session.SetFancyQuotes(new_fancy);
    context().presenter.RefreshMainText();
  };
  auto* dialog = new QuotesDialog(context().dialogs, fancy, try_quotes, &context().window);
  OpenDialog<QuotesDialog>(dialog,
                           [this, fancy, done = std::move(done)](QuotesDialog&, int result) {
                             TutorSession& session = context().session;
                             if (result == QDialog::Accepted) {
                               context().player.Play(session.KeepQuotes(fancy));
                             } else if (session.RestoreQuotes(fancy)) {
                               context().presenter.RefreshMainText();
                             }
                             Finished(done);
                           });
}

void AppearanceController::OpenToolbar() {
  // The toolbar setting at opening, used by KeepToolbar and RestoreToolbar.
  std::string setting = context().session.options().toolbar;
  auto try_setting = [this](const std::string& new_setting) {
    context().session.SetToolbar(new_setting);
    context().menus.RebuildToolbar();
  };
  auto* dialog = new ToolbarDialog(context().dialogs, setting, try_setting, &context().window);
  OpenDialog<ToolbarDialog>(dialog, [this, setting](ToolbarDialog&, int result) {
    TutorSession& session = context().session;
    if (result == QDialog::Accepted) {
      context().player.Play(session.KeepToolbar(setting));
    } else if (session.RestoreToolbar(setting)) {
      context().menus.RebuildToolbar();
    }
    // The menu texts are refreshed after either outcome.
    context().menus.RefreshTexts();
    Finished();
  });
}

}  // namespace mx::ui
