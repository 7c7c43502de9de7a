#include "tutoring/effect_player.h"

#include <gtest/gtest.h>

namespace mx {
namespace {

// Records what the player asks for; waits are resumed by the test.
class RecordingHost : public TutorHost {
 public:
  std::vector<std::string> log;
  std::int64_t now = 0;
  int scheduled = -1;
  bool record_ok = true;

  void SetTitleText(const std::string& text) override { log.push_back("title " + text); }
  void SetBusy(bool) override {}
  void ClearScreen() override { log.push_back("clear"); }
  void ShowScreen(const Screen&) override { log.push_back("screen"); }
  void ShowStartScreen(const std::string&) override { log.push_back("start"); }
  void ShowMessage(const std::string& text) override { log.push_back("message " + text); }
  void WrongAnswer() override {}
  void OpenReference(const ReferenceAction&) override {}
  void SetPictureFolder(const std::string&) override {}
  void ReadingsMenuChanged() override {}
  void NewRandomColours() override {}
  void ShowBanner() override { log.push_back("banner"); }
  bool RecordScore(const ScoreRecordRequest&) override {
    log.push_back("record");
    return record_ok;
  }
  void InvertColours() override { log.push_back("invert"); }
  bool PlayCompletionMusic() override {
    log.push_back("music");
    return true;
  }
  void RestoreFont() override { log.push_back("font"); }
  void ShowCompletionMessage(const ScoreRecordRequest&, bool music) override {
    log.push_back(music ? "done with music" : "done");
  }
  void MergeScoreFiles() override { log.push_back("merge"); }
  std::int64_t NowMilliseconds() override { return now; }
  void ScheduleResume(int milliseconds) override { scheduled = milliseconds; }
};

Effects Completion() {
  auto make = [](Effect::Kind kind, int ms = 0) {
    Effect e{kind, {}, false, ms, {}, {}, {}};
    return e;
  };
  using K = Effect::Kind;
  return {make(K::kClearScreen),         make(K::kMarkTime),
          make(K::kShowBanner),          make(K::kRecordScore),
          make(K::kWaitSinceMark, 500),  make(K::kInvertColours),
          make(K::kWaitSinceMark, 2000), make(K::kPlayCompletionMusic),
          make(K::kRestoreFont),         make(K::kShowCompletionMessage),
          make(K::kMergeScoreFiles)};
}

TEST(EffectPlayer, WaitsAreMeasuredFromTheMarkAndNeverBlock) {
  RecordingHost host;
  EffectPlayer player(host);
  host.now = 1000;
  player.Play(Completion());
  EXPECT_TRUE(player.waiting());
  EXPECT_EQ(host.scheduled, 500);
  EXPECT_EQ(host.log, (std::vector<std::string>{"clear", "banner", "record"}));

  // Effects that arrive during a wait are played after the ones already queued.
  Effect later{Effect::Kind::kShowMessage, "later", false, 0, {}, {}, {}};
  player.Play({later});
  EXPECT_EQ(host.log.size(), 3u);

  host.now = 1600;  // 600 ms after the mark
  player.Resume();
  EXPECT_EQ(host.scheduled, 1400);
  host.now = 3000;
  player.Resume();
  EXPECT_FALSE(player.waiting());
  EXPECT_EQ(host.log,
            (std::vector<std::string>{"clear", "banner", "record", "invert", "music", "font",
                                      "done with music", "merge", "message later"}));
}

TEST(EffectPlayer, NoMusicOrMessageWhenRecordingFailed) {
  RecordingHost host;
  host.record_ok = false;
  EffectPlayer player(host);
  player.Play(Completion());
  player.Resume();
  player.Resume();
  EXPECT_EQ(host.log,
            (std::vector<std::string>{"clear", "banner", "record", "invert", "font", "merge"}));
}

}  // namespace
}  // namespace mx
