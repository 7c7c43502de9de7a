#include "ui/moralix/score_view.h"

#include <QEventLoop>

#include "platform/services.h"
#include "shell/settings.h"
#include "shell/tutor_settings.h"
#include "ui/moralix/scores_follow_up.h"

namespace mx::ui {

// The dialog's host without a main window: white dialog colours, prompts to the speech output,
// and Alt+0 repeating the last prompt (the other Alt keys have no window to go to).
class ScoreView::Host : public DialogHost {
 public:
  Host(platform::MessageService& messages, platform::Speech& speech)
      : messages_(messages), speech_(speech) {}

  QWidget* host_window() override { return nullptr; }
  bool startup_phase() const override { return false; }
  const ColourPair& colours() const override { return kWhite; }
  bool HandleDialogAltKey(QDialog*, char key) override {
    if (key == '0' && !last_spoken_.empty()) speech_.Speak(last_spoken_);
    return false;
  }
  void SpeakPrompt(const std::string& text) override {
    last_spoken_ = text;
    speech_.Speak(text);
  }
  void RememberSpoken(const std::string& text) override { last_spoken_ = text; }
  void ShowMessage(QWidget* owner, const std::string& text) override {
    messages_.ShowMessage(owner, text);
  }
  bool automatic_reading() const override { return false; }
  void DialogOpened(QDialog*) override {}
  void DialogClosed(QDialog*) override {
    last_spoken_.clear();
    speech_.StopSpeaking();
  }

 private:
  static constexpr ColourPair kWhite{{255, 255, 255}, {255, 255, 255}};
  platform::MessageService& messages_;
  platform::Speech& speech_;
  std::string last_spoken_;
};

ScoreView::ScoreView(const std::filesystem::path& score_file, ScoreViewServices services)
    : score_file_(score_file),
      services_(services),
      host_(std::make_unique<Host>(services.messages, services.speech)) {}

ScoreView::~ScoreView() {
  delete dialog_;
}

void ScoreView::Open() {
  TutorSettings settings = LoadTutorSettings(Settings(score_file_.parent_path()));
  ScoresDialog::Inputs inputs{ScoresDialog::Layout::kReduced, score_file_, settings.identity,
                              settings.main_font, nullptr};
  dialog_ = new ScoresDialog(*host_, inputs,
                             {services_.messages, services_.urls, services_.printer}, nullptr);
  connect(dialog_, &QDialog::finished, this, [this] {
    ScoresDialog::FollowUp follow_up = dialog_->follow_up();
    std::string email = dialog_->email_text();
    QMetaObject::invokeMethod(
        this,
        [this, follow_up, email] {
          RunScoresFollowUp(follow_up, email, score_file_, services_.messages, nullptr,
                            DesktopFolder());
          emit finished();
        },
        Qt::QueuedConnection);
  });
  dialog_->open();
}

void ScoreView::Exec() {
  QEventLoop loop;
  connect(this, &ScoreView::finished, &loop, &QEventLoop::quit);
  Open();
  loop.exec();
}

}  // namespace mx::ui
