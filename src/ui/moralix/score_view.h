#pragma once

#include <QObject>
#include <QPointer>
#include <filesystem>
#include <memory>
#include <string>

#include "ui/moralix/scores_dialog.h"

namespace mx::platform {
class MessageService;
class Speech;
class UrlOpener;
}  // namespace mx::platform

// The tutor started with a score file: only the scores dialog in its reduced layout (Print,
// Paste to e-mail, Close), on white, owned by the desktop; what follows Paste to e-mail runs
// once it closes, and then the program ends. No main window is made and nothing is written to
// the settings: the names for the e-mail and the print font are only read from the settings
// file beside the score file, when there is one.
namespace mx::ui {

class FieldPrinter;

struct ScoreViewServices {
  platform::MessageService& messages;
  platform::UrlOpener& urls;
  platform::Speech& speech;
  FieldPrinter& printer;
};

class ScoreView : public QObject {
  Q_OBJECT
 public:
  ScoreView(const std::filesystem::path& score_file, ScoreViewServices services);
  ~ScoreView() override;

  // Shows the dialog; when it has closed and its follow-up is done, finished() is emitted.
  void Open();
  // Opens and waits until finished.
  void Exec();
  ScoresDialog* dialog() const { return dialog_; }

 signals:
  void finished();

 private:
  class Host;

  std::filesystem::path score_file_;
  ScoreViewServices services_;
  std::unique_ptr<Host> host_;
  QPointer<ScoresDialog> dialog_;
};

}  // namespace mx::ui
