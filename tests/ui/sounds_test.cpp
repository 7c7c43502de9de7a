// The Sound Effects dialog and the tutor's sounds, with the recording audio output.
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <set>

#include "content/builtin_resources.h"
#include "platform/fake_services.h"
#include "ui/moralix/sounds_dialog.h"
#include "ui/moralix/tutor_sounds.h"

namespace mx::testing {

namespace {

// The main window's side of the dialog contract, recorded.
class FakeHost : public ui::DialogHost {
 public:
  QWidget* host_window() override { return &window; }
  bool startup_phase() const override { return false; }
  const ColourPair& colours() const override { return colour_pair; }
  bool HandleDialogAltKey(QDialog*, char key) override {
    alt_keys.push_back(key);
    return false;
  }
  void SpeakPrompt(const std::string& text) override { last_spoken = text; }
  void RememberSpoken(const std::string& text) override { last_spoken = text; }
  void ShowMessage(QWidget*, const std::string& text) override { messages.push_back(text); }
  bool automatic_reading() const override { return false; }
  void DialogOpened(QDialog* dialog) override { on_show = dialog; }
  void DialogClosed(QDialog*) override {
    on_show = nullptr;
    last_spoken.clear();
  }

  QWidget window;
  ColourPair colour_pair{};
  std::vector<char> alt_keys;
  std::vector<std::string> messages;
  std::string last_spoken;
  QDialog* on_show = nullptr;
};

// A program on a search path of its own, for the volume control.
class FakeProgramFolder {
 public:
  explicit FakeProgramFolder(const QStringList& programs) : old_path_(qgetenv("PATH")) {
    for (const QString& name : programs) {
      QFile file(folder_.filePath(name));
      file.open(QIODevice::WriteOnly);
      file.write("#!/bin/sh\n");
      file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    qputenv("PATH", folder_.path().toLocal8Bit());
  }
  ~FakeProgramFolder() { qputenv("PATH", old_path_); }
  QString path(const QString& name) const { return folder_.filePath(name); }

 private:
  QTemporaryDir folder_;
  QByteArray old_path_;
};

void CtrlWheel(QWidget* widget, int delta) {
  QPoint centre = widget->rect().center();
  QWheelEvent event(centre, widget->mapToGlobal(centre), QPoint(), QPoint(0, delta), Qt::NoButton,
                    Qt::ControlModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(widget, &event);
}

}  // namespace

class SoundsTest : public QObject {
  Q_OBJECT

  struct Setup {
    QTemporaryDir data;
    Settings settings{std::filesystem::path(data.path().toStdString())};
    platform::RecordingAudioOutput audio;
    platform::RecordingProgramLauncher launcher;
    Random random = Random::Fixed(3);
    ui::TutorSounds sounds{audio, launcher, random, settings};
    FakeHost host;
    std::string main_title;
    Setup() {
      sounds.SetVolumeDisplay([this](const std::string& text) { main_title = text; });
    }
  };

 private slots:
  void ShowsTheSoundsLayout() {
    Setup s;
    ui::SoundsDialog dialog(s.host, s.sounds, {true, false, true}, false, nullptr);
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Sound Effects"));
    QCOMPARE(dialog.box(SoundBox::kErrorSounds)->text(), QStringLiteral("&Sounds when make error"));
    QCOMPARE(dialog.box(SoundBox::kFinishMusic)->text(),
             QStringLiteral("&Music when finish exercise"));
    QCOMPARE(dialog.box(SoundBox::kStartMusic)->text(),
             QStringLiteral("Music when &program starts"));
    QVERIFY(dialog.box(SoundBox::kErrorSounds)->isChecked());
    QVERIFY(!dialog.box(SoundBox::kFinishMusic)->isChecked());
    QVERIFY(dialog.box(SoundBox::kStartMusic)->isChecked());
    QCOMPARE(dialog.volume_up_button()->text(), QStringLiteral("Volume &Up"));
    QCOMPARE(dialog.volume_down_button()->text(), QStringLiteral("Volume &Down"));
    QCOMPARE(dialog.volume_control_button()->text(), QStringLiteral("Volume &Control"));
    QVERIFY(dialog.volume_control_button()->isVisible());
    QVERIFY(dialog.note()->text().contains(QStringLiteral("holding down CTRL and spining")));
    QCOMPARE(s.host.on_show, &dialog);
    QVERIFY(s.host.last_spoken.find("Welcome to the dialog box") == 0);

    ui::SoundsDialog mac(s.host, s.sounds, {}, true, nullptr);
    mac.show();
    QVERIFY(!mac.volume_control_button()->isVisible());
  }

  void BoxesPlaySamplesAndOnlyOkChangesTheOptions() {
    Setup s;
    ui::SoundsDialog dialog(s.host, s.sounds, {}, false, nullptr);
    dialog.show();
    dialog.box(SoundBox::kFinishMusic)->click();  // ticked: a piece
    QCOMPARE(s.audio.pieces.size(), 1u);
    QVERIFY(s.audio.playing);
    dialog.box(SoundBox::kErrorSounds)->click();  // ticked: the music stops, an effect plays
    QVERIFY(!s.audio.playing);
    QCOMPARE(s.audio.effects.size(), 1u);
    dialog.box(SoundBox::kStartMusic)->click();
    QCOMPARE(s.audio.pieces.size(), 2u);
    dialog.box(SoundBox::kStartMusic)->click();  // unticked: stops, plays nothing
    QVERIFY(!s.audio.playing);
    QCOMPARE(s.audio.pieces.size(), 2u);
    dialog.box(SoundBox::kErrorSounds)->click();  // unticked: nothing
    QCOMPARE(s.audio.effects.size(), 1u);

    SoundOptions chosen = dialog.chosen();
    QVERIFY(!chosen.error_sounds && chosen.finish_music && !chosen.start_music);
    s.audio.PlayMusic("x");
    dialog.cancel_button()->click();
    QVERIFY(!s.audio.playing);  // closing ends the samples
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(s.host.on_show, nullptr);
    QVERIFY(s.host.last_spoken.empty());
  }

  void VolumeShowsInTheDialogsTitleWhileItIsOpen() {
    Setup s;
    s.settings.WriteSetting(ui::kVolumeKey, 65000);
    ui::TutorSounds sounds(s.audio, s.launcher, s.random, s.settings);
    QCOMPARE(s.audio.volume, 65000);
    std::string main_title;
    sounds.SetVolumeDisplay([&](const std::string& text) { main_title = text; });
    {
      ui::SoundsDialog dialog(s.host, sounds, {}, false, nullptr);
      dialog.show();
      dialog.volume_up_button()->click();
      QCOMPARE(dialog.windowTitle(), QStringLiteral("Volume = 100"));
      QCOMPARE(s.audio.volume, 65535);
      CtrlWheel(&dialog, -120);  // toward the user: softer
      CtrlWheel(&dialog, -60);   // half a notch: nothing yet
      QCOMPARE(s.audio.volume, 63535);
      CtrlWheel(&dialog, -60);
      QCOMPARE(s.audio.volume, 61535);
      dialog.volume_down_button()->click();
      QCOMPARE(dialog.windowTitle(), QStringLiteral("Volume = 90"));
      QVERIFY(main_title.empty());
      dialog.reject();
    }
    sounds.VolumeUp();
    QCOMPARE(main_title, std::string("Volume = 93"));
    // The volume is remembered once the changes have come to rest.
    QTRY_COMPARE(s.settings.ReadSettingInt(ui::kVolumeKey, 0), 61535);
  }

  void VolumeControlOpensTheFirstInstalledMixer() {
    Setup s;
    ui::SoundsDialog dialog(s.host, s.sounds, {}, false, nullptr);
    dialog.show();
    {
      FakeProgramFolder programs({"kmix", "gnome-control-center"});
      dialog.volume_control_button()->click();
      QCOMPARE(s.launcher.started.size(), 1u);
      QCOMPARE(s.launcher.started[0].program, programs.path("gnome-control-center"));
      QCOMPARE(s.launcher.started[0].arguments, QStringList{"sound"});
    }
    FakeProgramFolder nothing({});
    dialog.volume_control_button()->click();
    QCOMPARE(s.launcher.started.size(), 1u);
    QCOMPARE(s.host.messages.size(), 1u);
    QCOMPARE(s.host.messages[0], std::string(kNoVolumeControlMessage));
  }

  void EffectsAndMusicFollowTheirHistories() {
    Setup s;
    for (int i = 0; i < 13; ++i) s.sounds.PlayEffect();
    std::set<const char*> effects;
    for (std::string_view wave : s.audio.effects) effects.insert(wave.data());
    QCOMPARE(effects.size(), 13u);  // thirteen different built-in waves
    for (int i = 0; i < 10; ++i) s.sounds.PlayMusic();
    QCOMPARE(s.audio.stops, 10);  // every piece stops the one before
    QVERIFY(s.sounds.music_history().find('z') == std::string::npos);
    QVERIFY(s.audio.pieces.back() ==
            *SoundResources().Find("MIDI", std::string(1, s.sounds.music_history().back())));
  }
};

}  // namespace mx::testing

QTEST_MAIN(mx::testing::SoundsTest)
#include "sounds_test.moc"
