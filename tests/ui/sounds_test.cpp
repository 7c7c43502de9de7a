// The Sound Effects dialog and the tutor's sounds, with the recording audio output.
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <set>

#include <QMenu>
#include <QMenuBar>

#include "common/command_ids.h"
#include "common/text.h"
#include "content/builtin_resources.h"
#include "platform/fake_services.h"
#include "scores/completion_message.h"
#include "sound_steps.h"
#include "tutor_fixture.h"
#include "ui/moralix/command_registry.h"
#include "ui/moralix/last_user_dialog.h"
#include "ui/moralix/name_dialog.h"
#include "ui/moralix/quotes_dialog.h"
#include "ui/moralix/sounds_dialog.h"
#include "ui/moralix/tutor_sounds.h"

namespace mx::testing {

namespace {

// The main window's side of the dialog contract, recorded.
class FakeHost : public ui::DialogHost {
 public:
  // Every dialog is parented to this plain widget. The other overrides answer as a main window
  // outside its start-up phase with automatic reading off, and they record what the dialog asks of
  // the host so the tests can check it.
  QWidget* host_window() override { return &window; }
  bool startup_phase() const override { return false; }
  const ColourPair& colours() const override { return colour_pair; }
  // Records each Alt key the dialog passes on and returns false, so the host never claims a key.
  bool HandleDialogAltKey(QDialog*, char key) override {
    alt_keys.push_back(key);
    return false;
  }
  // Both spoken prompts and remembered text land in last_spoken, where ShowsTheSoundsLayout
  // expects the dialog's welcome right after show().
  void SpeakPrompt(const std::string& text) override { last_spoken = text; }
  void RememberSpoken(const std::string& text) override { last_spoken = text; }
  void ShowMessage(QWidget*, const std::string& text) override { messages.push_back(text); }
  bool automatic_reading() const override { return false; }
  void DialogOpened(QDialog* dialog) override { on_show = dialog; }
  // Clearing last_spoken here is what lets a test see, after Cancel, that the dialog's closing
  // reached the host.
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
  // PATH is replaced by the temporary folder, not extended, so only the named programs can be
  // found. Each is an empty shell script its owner may read and run, which is enough for a
  // search-path lookup. An empty list leaves nothing findable.
  explicit FakeProgramFolder(const QStringList& programs) : old_path_(qgetenv("PATH")) {
    for (const QString& name : programs) {
      QFile file(folder_.filePath(name));
      file.open(QIODevice::WriteOnly);
      file.write("#!/bin/sh\n");
      file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    qputenv("PATH", folder_.path().toLocal8Bit());
  }
  // PATH is restored before folder_ is destroyed, because members are destroyed after the
  // destructor body. Nested instances must end in reverse order of creation, as they do in the
  // tests below.
  ~FakeProgramFolder() { qputenv("PATH", old_path_); }
  QString path(const QString& name) const { return folder_.filePath(name); }

 private:
  QTemporaryDir folder_;
  QByteArray old_path_;
};

// Sends a Ctrl+wheel event with a vertical angle delta at the widget's centre. A delta of 120 is
// one notch, and a negative delta is toward the user. sendEvent delivers it synchronously, so the
// handler has run when this returns.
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
    // Members are built in declaration order. data must come before settings, which takes its
    // path. audio, launcher, random and settings must come before sounds, which is built from
    // them.
    QTemporaryDir data;
    Settings settings{std::filesystem::path(data.path().toStdString())};
    platform::RecordingAudioOutput audio;
    platform::RecordingProgramLauncher launcher;
    // A fixed seed makes the effect and music choices the same on every run.
    Random random = Random::Fixed(3);
    ui::TutorSounds sounds{audio, launcher, random, settings};
    FakeHost host;
    std::string main_title;
    Setup() {
      // main_title receives each volume text that TutorSounds sends to the main window, as opposed
      // to a dialog's title.
      sounds.SetVolumeDisplay([this](const std::string& text) { main_title = text; });
    }
  };

 private slots:
  void ShowsTheSoundsLayout() {
    Setup s;
    // The brace list fills error sounds, finish music and start music in that order, matching the
    // ticks checked below. The fourth argument false keeps the Volume Control button.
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

    // With true as the fourth argument, the Volume Control button is hidden.
    ui::SoundsDialog mac(s.host, s.sounds, {}, true, nullptr);
    mac.show();
    QVERIFY(!mac.volume_control_button()->isVisible());
  }

  void BoxesPlaySamplesAndOnlyOkChangesTheOptions() {
    Setup s;
    ui::SoundsDialog dialog(s.host, s.sounds, {}, false, nullptr);
    dialog.show();
    dialog.box(SoundBox::kFinishMusic)->click();  // ticked: a piece
    // The recording output counts each piece and effect it is given, and keeps a playing flag that
    // a stop clears.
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

    // From all off, error sounds went on and off and start music went on and off, while finish
    // music stayed on. So chosen() reports the boxes as they stand now.
    SoundOptions chosen = dialog.chosen();
    QVERIFY(!chosen.error_sounds && chosen.finish_music && !chosen.start_music);
    // A piece is started directly on the output so that Cancel has music to stop.
    s.audio.PlayMusic("x");
    dialog.cancel_button()->click();
    QVERIFY(!s.audio.playing);  // closing ends the samples
    // Cancel rejects the dialog, and DialogClosed has cleared both on_show and last_spoken.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(s.host.on_show, nullptr);
    QVERIFY(s.host.last_spoken.empty());
  }

  void VolumeShowsInTheDialogsTitleWhileItIsOpen() {
    Setup s;
    // The second TutorSounds reads this stored volume when it is built and passes it to the
    // output; Setup's own sounds was built before the write.
    s.settings.WriteSetting(key::kVolume, 65000);
    ui::TutorSounds sounds(s.audio, s.launcher, s.random, s.settings);
    QCOMPARE(s.audio.volume, 65000);
    std::string main_title;
    sounds.SetVolumeDisplay([&](const std::string& text) { main_title = text; });
    {
      ui::SoundsDialog dialog(s.host, sounds, {}, false, nullptr);
      dialog.show();
      // Raising 65000 by a step is held at 65535, shown as 100. At this level each notch or button
      // moves 2000: 63535 after one notch, 61535 after two half notches, then 59535 after Volume
      // Down, which reads 90.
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
      // While the dialog is open, volume changes go to its title and the main window's display is
      // not called.
      QVERIFY(main_title.empty());
      dialog.reject();
    }
    // With the dialog gone, the display is called again: 59535 plus 2000 gives 61535, which reads
    // 93.
    sounds.VolumeUp();
    QCOMPARE(main_title, std::string("Volume = 93"));
    // The volume is remembered once the changes have come to rest.
    QTRY_COMPARE(s.settings.ReadSettingInt(key::kVolume, 0), 61535);
  }

  // Both kmix and gnome-control-center are on the search path, yet the launcher gets
  // gnome-control-center with the argument sound. So the dialog tries it before kmix.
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
    // The inner folder has already restored PATH, and this one leaves only an empty folder on it.
    // No mixer is found, nothing is launched, and the host shows the no-volume-control message
    // once.
    FakeProgramFolder nothing({});
    dialog.volume_control_button()->click();
    QCOMPARE(s.launcher.started.size(), 1u);
    QCOMPARE(s.host.messages.size(), 1u);
    QCOMPARE(s.host.messages[0], std::string(kNoVolumeControlMessage));
  }

  void EffectsAndMusicFollowTheirHistories() {
    Setup s;
    // The set compares data pointers rather than contents, so thirteen entries means thirteen
    // separate built-in wave buffers.
    for (int i = 0; i < 13; ++i) s.sounds.PlayEffect();
    std::set<const char*> effects;
    for (std::string_view wave : s.audio.effects) effects.insert(wave.data());
    QCOMPARE(effects.size(), 13u);  // thirteen different built-in waves
    // music_history holds one character per piece played, and its last character names the MIDI
    // resource of the final piece.
    for (int i = 0; i < 10; ++i) s.sounds.PlayMusic();
    QCOMPARE(s.audio.stops, 10);  // every piece stops the one before
    QVERIFY(s.sounds.music_history().find('z') == std::string::npos);
    QVERIFY(s.audio.pieces.back() ==
            *SoundResources().Find("MIDI", std::string(1, s.sounds.music_history().back())));
  }

  // ---- in the tutor's window

  void TheMenuItemOpensTheDialogAndOkStoresTheOptions() {
    TutorFixture fixture;
    fixture.OpenReady();
    QAction* item = fixture.Action(command::kSounds);
    QVERIFY(item->isEnabled());
    // The three words follow the box order: error sounds, finish music, start music. A new data
    // folder starts with all three off.
    QCOMPARE(item->text(), QStringLiteral("Sound &Effects: off off off..."));
    // A platform may lack these commands, so a missing action passes; one that exists must be
    // enabled.
    for (int command : {command::kVolumeControl, command::kSofter, command::kLouder}) {
      QVERIFY(fixture.Action(command) == nullptr || fixture.Action(command)->isEnabled());
    }
    // The whole MX.ini is kept so the check after Cancel shows that nothing in it changed.
    std::string before = fixture.ReadDataFile("MX.ini");

    item->trigger();
    auto* dialog = fixture.WaitForDialog<ui::SoundsDialog>();
    QVERIFY(dialog != nullptr);
    dialog->box(SoundBox::kFinishMusic)->click();
    QCOMPARE(fixture.audio.pieces.size(), 1u);
    dialog->cancel_button()->click();
    QTRY_VERIFY(fixture.DialogOnShow() == nullptr);
    QVERIFY(!fixture.audio.playing);  // the sample ends with the dialog
    QCOMPARE(fixture.ReadDataFile("MX.ini"), before);
    QCOMPARE(item->text(), QStringLiteral("Sound &Effects: off off off..."));

    item->trigger();
    dialog = fixture.WaitForDialog<ui::SoundsDialog>();
    QVERIFY(dialog != nullptr);
    dialog->box(SoundBox::kErrorSounds)->click();
    dialog->box(SoundBox::kStartMusic)->click();
    // Starting from all off, OK after ticking error sounds and start music writes Noisy=1 and
    // Music2=1. The menu text then reads on off on.
    dialog->ok_button()->click();
    QTRY_VERIFY(fixture.DialogOnShow() == nullptr);
    QCOMPARE(item->text(), QStringLiteral("Sound &Effects: on off on..."));
    std::string ini = fixture.ReadDataFile("MX.ini");
    QVERIFY(Contains(ini, "Noisy=1\r\n"));
    QVERIFY(Contains(ini, "Music2=1\r\n"));
    QVERIFY(!Contains(ini, "Music1="));  // unchanged, so not written
    QVERIFY(fixture.window().session().options().error_sounds);
    // prepared is above zero as soon as error sounds are on, before any wrong answer is typed.
    QVERIFY(fixture.audio.prepared > 0);  // the output is readied for the first wrong answer
  }

  void AWrongAnswerPlaysAnEffectOnlyWithErrorSounds() {
    // Each pass builds its own fixture, so both settings start from zero effects.
    for (bool noisy : {false, true}) {
      TutorFixture fixture;
      OpenWith(fixture, {noisy ? "Noisy=1" : "Noisy=0"});
      OpenSmallSet(fixture);
      fixture.Type(WrongDigit(fixture));
      QCOMPARE(fixture.audio.effects.size(), noisy ? 1u : 0u);
      fixture.Type(WrongDigit(fixture));  // the same wrong answer again
      QCOMPARE(fixture.audio.effects.size(), noisy ? 2u : 0u);
      // With error sounds on, two wrong answers in a row get different waves, compared by buffer
      // address.
      if (noisy) QVERIFY(fixture.audio.effects[0].data() != fixture.audio.effects[1].data());
    }
  }

  void CompletionMusicPlaysUntilAClickOrAMenu() {
    TutorFixture fixture;
    // Music1=1 turns finish music on. Completing the set starts one piece, and the completion
    // message ends with kEndMusicLine.
    ui::MainWindow& window = OpenWith(fixture, {"Music1=1"});
    OpenSmallSet(fixture);
    QVERIFY(Complete(fixture));
    QCOMPARE(fixture.audio.pieces.size(), 1u);
    QVERIFY(fixture.audio.playing);
    QVERIFY(EndsWith(fixture.messages.messages.back(), std::string(kEndMusicLine)));
    ui::ScreenView* screen = window.screen_view();
    // A left click on the screen view's viewport ends the music.
    QTest::mouseClick(screen->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QVERIFY(!fixture.audio.playing);

    // A piece is started directly on the output so the menu has music to stop. QTRY_VERIFY waits
    // until the popup is visible.
    fixture.audio.PlayMusic("again");
    QMenu* file = window.menuBar()->actions().front()->menu();
    file->popup(window.mapToGlobal(QPoint(10, 10)));
    QTRY_VERIFY(file->isVisible());
    QVERIFY(!fixture.audio.playing);  // opening a menu stops the music
    file->close();
  }

  void WithoutFinishMusicTheCompletionIsQuiet() {
    TutorFixture fixture;
    // Noisy and Music2 are on but Music1 is not, so the completion plays no piece and its message
    // lacks kEndMusicLine.
    ui::MainWindow& window = OpenWith(fixture, {"Noisy=1", "Music2=1"});
    OpenSmallSet(fixture);
    QVERIFY(Complete(fixture));
    QVERIFY(fixture.audio.pieces.empty());
    QVERIFY(!EndsWith(fixture.messages.messages.back(), std::string(kEndMusicLine)));
    int stops = fixture.audio.stops;
    QTest::mouseClick(window.screen_view()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(5, 5));
    QCOMPARE(fixture.audio.stops, stops);  // a click stops music only with finish music on
  }

  void StartMusicPlaysWhileTheLastUserIsAsked() {
    TutorFixture fixture;
    // A stored name makes the last-user question appear, and Music2=1 plays a piece while it
    // waits. Yes ends the music by the time the start-up finishes.
    fixture.WriteSettings({"First name=Ann", "Last name=Smith", "Music2=1"});
    fixture.Open({});
    auto* question = fixture.WaitForDialog<ui::LastUserDialog>();
    QVERIFY(question != nullptr);
    QCOMPARE(fixture.audio.pieces.size(), 1u);
    QVERIFY(fixture.audio.playing);
    question->yes_button()->click();
    QTRY_VERIFY(fixture.StartupFinished());
    QVERIFY(!fixture.audio.playing);
  }

  void TheFirstRunAsksForTheSoundEffects() {
    TutorFixture fixture;
    fixture.WriteSettings({"Noisy=1"});  // left by someone before; the first run starts quiet
    // With no stored name, "start" leads through the name dialog, then the sound effects dialog,
    // then the quotes.
    ui::MainWindow& window = fixture.Open({"start"});
    auto* names = fixture.WaitForDialog<ui::NameDialog>();
    QVERIFY(names != nullptr);
    QTest::keyClicks(names->first_field(), "Bo");
    QTest::keyClicks(names->last_field(), "Lee");
    names->ok_button()->click();
    auto* sounds = fixture.WaitForDialog<ui::SoundsDialog>();
    QVERIFY(sounds != nullptr);
    QVERIFY(Contains(fixture.ScreenText(), "You need to set sound effects."));
    QVERIFY(!sounds->box(SoundBox::kErrorSounds)->isChecked());
    // The dialog's frame bottom lines up with the main window's frame bottom.
    QCOMPARE(sounds->frameGeometry().bottom(), window.frameGeometry().bottom());
    // During the start-up only the volume, repeat and reading keys pass to the window.
    QTest::keyClick(sounds, Qt::Key_7, Qt::AltModifier);
    // Alt+7 is held back during the start-up, so the dialog stays open. Alt+- passes to the window
    // and makes the sound softer, with the new level shown in the dialog's title.
    QVERIFY(sounds->isVisible());
    QTest::keyClick(sounds, Qt::Key_Minus, Qt::AltModifier);
    QTRY_COMPARE(sounds->windowTitle(), QStringLiteral("Volume = 96"));
    sounds->ok_button()->click();
    auto* quotes = fixture.WaitForDialog<ui::QuotesDialog>();  // the quotes come next
    QVERIFY(quotes != nullptr);
    QVERIFY(TutorFixture::ClickButton(quotes, QStringLiteral("OK")));
    QTRY_VERIFY(fixture.StartupFinished());
    // Although Noisy=1 was stored, OK with the box unticked writes Noisy=0.
    QVERIFY(Contains(fixture.ReadDataFile("MX.ini"), "Noisy=0\r\n"));
    QCOMPARE(fixture.Action(command::kSounds)->text(),
             QStringLiteral("Sound &Effects: off off off..."));
  }

  void VolumeCommandsShowTheVolumeInTheTitle() {
    TutorFixture fixture;
    // Louder raises 3000 to 3500, which is 5 in whole per cent of 65535. Two Softer bring it to
    // 2500, and two wheel notches of 500 each bring it back to 3500.
    ui::MainWindow& window = OpenWith(fixture, {"Volume=3000"});
    QCOMPARE(fixture.audio.volume, 3000);
    window.commands().Run(command::kLouder);
    QCOMPARE(fixture.Title(), std::string("Volume = 5"));  // 3500
    window.commands().Run(command::kSofter);
    window.commands().Run(command::kSofter);
    QCOMPARE(fixture.audio.volume, 2500);
    CtrlWheel(&window, 240);  // two notches away from the student: louder
    QCOMPARE(fixture.audio.volume, 3500);
    QCOMPARE(fixture.Title(), std::string("Volume = 5"));

    // Inside the Sound Effects dialog, Alt+= makes it louder and shows it there.
    fixture.Action(command::kSounds)->trigger();
    auto* dialog = fixture.WaitForDialog<ui::SoundsDialog>();
    QVERIFY(dialog != nullptr);
    // Alt+= steps 3500 to 4000, which is 6 per cent of 65535, and shows it in the dialog's title
    // without closing it. After closing, Volume=4000 reaches MX.ini.
    QTest::keyClick(dialog, Qt::Key_Equal, Qt::AltModifier);
    QTRY_COMPARE(fixture.audio.volume, 4000);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Volume = 6"));
    QVERIFY(dialog->isVisible());
    dialog->reject();
    QTRY_VERIFY(fixture.DialogOnShow() == nullptr);
    QTRY_VERIFY(Contains(fixture.ReadDataFile("MX.ini"), "Volume=4000\r\n"));
  }

  void VolumeControlWithoutAMixerSaysSo() {
    TutorFixture fixture;
    ui::MainWindow& window = fixture.OpenReady();
    // mixer is destroyed first and restores the empty PATH of nothing, and then nothing restores
    // the original PATH.
    FakeProgramFolder nothing({});
    window.commands().Run(command::kVolumeControl);
    QCOMPARE(fixture.messages.messages.size(), 1u);
    QCOMPARE(fixture.messages.messages[0], std::string(kNoVolumeControlMessage));
    FakeProgramFolder mixer({"pavucontrol"});
    // Only pavucontrol is on the search path now, so it is the program launched, and no second
    // message appears.
    window.commands().Run(command::kVolumeControl);
    QCOMPARE(fixture.programs.started.size(), 1u);
    QCOMPARE(fixture.programs.started[0].program, mixer.path("pavucontrol"));
  }
};

}  // namespace mx::testing

// QTEST_MAIN creates the application and runs each private slot of SoundsTest in declaration
// order.
QTEST_MAIN(mx::testing::SoundsTest)
#include "sounds_test.moc"
