#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/random.h"
#include "content/problem_grammar.h"
#include "content/set_loader.h"
#include "content/set_options.h"
#include "tutoring/effects.h"
#include "tutoring/screen_text.h"

// The problem engine: walks a loaded exercise set section by section, judges answers, keeps the
// penalty and the level, moves through chained and review sets, and completes the exercise.
namespace mx {

// Item statuses.
inline constexpr int kDue = 1;
inline constexpr int kMissed = 9;
inline constexpr int kDone = 10;
inline constexpr int kMatchedOnce = 11;

class ExerciseRun {
 public:
  ExerciseRun(SetSources sources, Random& random);

  // The student's names, used in messages and in the score record.
  void SetStudent(const std::string& first_name, const std::string& last_name);
  // While true, loading a set and moving on draw new random colours.
  void SetRandomColours(bool on) { random_colours_ = on; }

  struct LoadOutcome {
    LoadError error = LoadError::kNone;
    std::string detail;              // what is wrong with a question bank (kNotImported)
    std::vector<std::string> notes;  // questions left out of a question bank that loaded
    Effects effects;
  };
  // Starts a new exercise: clears the sets list and the next-set name, sets the fraction to 0,
  // then loads. A failed load leaves no set loaded; the caller shows the error.
  LoadOutcome ChooseSet(const std::string& name);
  // Loads a set; continues the current exercise when a next-set name is pending or a review
  // fraction is in force.
  LoadOutcome LoadSet(const std::string& name);
  // Test mode: one item of a set (its text, and its name such as "RAC-1.MCP" or "11B.MCR",
  // which tells a reading from a problem) shown and worked as the only item of a set, so that
  // an author can try it. Nothing of it is recorded: finishing it leads to the screen that asks
  // for a new set. Test mode lasts until the next set is chosen.
  LoadOutcome StartTestItem(const std::string& text, const std::string& name);
  bool testing() const { return testing_; }

  Effects Answer(int k);       // the student chose display position k
  Effects Next();              // action 0
  Effects StartProblems();     // "&Start problems"
  Effects GoToReading(int k);  // Readings menu entry k

  // State read by the window.
  bool loaded() const { return total_ > 0; }
  const Screen& screen() const { return screen_; }
  const std::string& title_text() const { return title_text_; }
  int answer_count() const { return answer_count_; }
  // Lowest valid action: 1 while the shown problem is still being scored, else 0.
  int action_floor() const { return still_scoring_ ? 1 : 0; }
  bool problem_shown() const { return loaded() && cur_ > readings_; }
  bool reading_shown() const { return loaded() && cur_ >= 1 && cur_ <= readings_; }
  const ReadingsMenu& readings_menu() const { return readings_menu_; }
  const std::string& picture_folder() const { return picture_folder_; }

  // For tests and the terminal tutor.
  int level() const { return level_; }
  int problems_counted() const { return problems_counted_; }
  int penalty() const { return penalty_; }
  int cur() const { return cur_; }
  int readings() const { return readings_; }
  int problems() const { return problems_; }
  int total() const { return total_; }
  int item_status(int item) const { return status_[item]; }
  const std::string& set_title() const { return title_; }
  const std::string& exercise_name() const { return exercise_name_; }
  const SetOptions& options() const { return options_; }
  bool in_review() const { return options_.review_fraction > 0; }
  bool still_scoring() const { return still_scoring_; }
  // Display position of the right answer, 0 when none (for tests and demonstrations).
  int right_position() const;
  bool is_matching() const { return matching_mode_ != 0; }
  int current_pair() const { return current_pair_; }
  const SetSources& sources() const { return sources_; }
  const std::string& first_name() const { return first_name_; }
  const std::string& last_name() const { return last_name_; }
  // The sets whose bytes the exercise holds: the set the student chose, then the set being
  // worked through when that is another (a chained set, a set of a review).
  const std::vector<SetFingerprint>& sets_read() const { return sets_read_; }

  // Saving a run and taking it up again (run_snapshot.h). PersistState lists every part of the
  // run's state, in a fixed order, for an archive that writes or reads it. The student's names,
  // the set sources, the generator and the random-colours setting belong to the program rather
  // than the run; the Readings menu and the picture folder follow from the item shown.
  template <class Self, class Archive>
  static void PersistState(Self& run, Archive& archive);
  // True when a state read back is one the engine can be in while a set is under way, so that
  // nothing it does later can step outside its tables.
  bool HoldsValidState() const;
  // Takes over the state of another engine (a run read back), keeping this engine's student,
  // sources, generator and settings, and returns the effects that show it.
  Effects TakeUp(ExerciseRun&& saved);

 private:
  struct Option {
    std::string text;      // answer side
    std::string feedback;  // feedback (multiple choice) or prompt side (matching)
    bool fixed = false;
  };

  LoadOutcome LoadSetInternal(const std::string& name, Effects& effects);
  void ShowItem(Effects& effects);
  void RebuildReadingsMenu(Effects& effects);
  void BuildMatchingQuestion(int pair, Effects& effects);
  void Shuffle();
  void ShowProblemOrReading(Effects& effects);
  void Compose(Effects& effects);
  void RecomputeLevel(Effects& effects);
  void Advance(Effects& effects);
  void PickProblem();
  void Complete(Effects& effects);
  void ShowStartScreen(std::string_view text, Effects& effects);
  void SetTitle(const std::string& text, Effects& effects);
  void ClearSet();
  std::string StatusLine() const;

  SetSources sources_;
  Random* random_;  // a pointer, so that a run read back can be moved in
  SetOptions options_;
  std::string first_name_;
  std::string last_name_;
  bool random_colours_ = false;
  bool testing_ = false;

  // Set state.
  std::vector<std::string> items_;  // item k is items_[k - 1]
  std::string kinds_;
  int readings_ = 0;
  int problems_ = 0;
  int total_ = 0;
  int cur_ = 0;
  std::array<int, 252> status_{};
  std::string title_;
  std::string exercise_name_;
  std::string title_text_;
  std::vector<SetFingerprint> sets_read_;

  // Problem state.
  std::vector<Option> options_shown_;  // answer a is options_shown_[a - 1]
  int answer_count_ = 0;
  int right_ = 0;
  std::array<int, 10> order_{};  // display position k shows answer order_[k]
  bool still_scoring_ = false;
  bool first_answer_ = false;
  int last_chosen_ = 99;
  bool answered_ = false;
  std::string message_;
  std::string feedback_;
  std::string question_;
  bool starts_with_dot_ = false;
  int matching_mode_ = 0;
  std::vector<MatchingPair> pairs_;
  std::vector<int> pair_status_;  // pair q is pair_status_[q - 1]
  int current_pair_ = 0;
  std::string picture_folder_;
  ReadingsMenu readings_menu_;
  Screen screen_;

  // Score state.
  int problems_counted_ = 0;
  int penalty_ = 0;
  int next_penalty_ = 10;
  int level_ = -1;
  bool hint_reading_ = false;
  bool hint_answering_ = false;
  bool hint_next_ = false;
};

template <class Self, class Archive>
void ExerciseRun::PersistState(Self& run, Archive& archive) {
  archive.List("sets_read", run.sets_read_, [&archive](auto& set) {
    archive.Field("source", set.source);
    archive.Field("hash", set.hash);
  });
  archive.List("items", run.items_, [&archive](auto& item) { archive.Field("item", item); });
  archive.Field("kinds", run.kinds_);
  archive.Field("readings", run.readings_);
  archive.Field("problems", run.problems_);
  archive.Field("total", run.total_);
  archive.Field("cur", run.cur_);
  archive.Field("status", run.status_);
  archive.Field("title", run.title_);
  archive.Field("exercise_name", run.exercise_name_);
  archive.Field("title_text", run.title_text_);
  archive.Field("next_set", run.options_.next_set);
  archive.Field("sets_list", run.options_.sets_list);
  archive.Field("fraction", run.options_.fraction);
  archive.Field("review_fraction", run.options_.review_fraction);
  archive.Field("random_set", run.options_.random_set);
  archive.Field("no_repeat", run.options_.no_repeat);
  archive.Folder("set_folder", run.options_.set_folder);
  archive.Field("from_resources", run.options_.from_resources);

  archive.List("answers", run.options_shown_, [&archive](auto& option) {
    archive.Field("text", option.text);
    archive.Field("feedback", option.feedback);
    archive.Field("fixed", option.fixed);
  });
  archive.Field("answer_count", run.answer_count_);
  archive.Field("right", run.right_);
  archive.Field("order", run.order_);
  archive.Field("still_scoring", run.still_scoring_);
  archive.Field("first_answer", run.first_answer_);
  archive.Field("last_chosen", run.last_chosen_);
  archive.Field("answered", run.answered_);
  archive.Field("message", run.message_);
  archive.Field("feedback", run.feedback_);
  archive.Field("question", run.question_);
  archive.Field("starts_with_dot", run.starts_with_dot_);
  archive.Field("matching_mode", run.matching_mode_);
  archive.List("pairs", run.pairs_, [&archive](auto& pair) {
    archive.Field("left", pair.left);
    archive.Field("right", pair.right);
  });
  archive.List("pair_status", run.pair_status_,
               [&archive](auto& status) { archive.Field("status", status); });
  archive.Field("current_pair", run.current_pair_);
  archive.Field("screen", run.screen_.text);
  archive.Field("screen_actions", run.screen_.action_offsets);

  archive.Field("problems_counted", run.problems_counted_);
  archive.Field("penalty", run.penalty_);
  archive.Field("next_penalty", run.next_penalty_);
  archive.Field("level", run.level_);
  archive.Field("hint_reading", run.hint_reading_);
  archive.Field("hint_answering", run.hint_answering_);
  archive.Field("hint_next", run.hint_next_);
}

}  // namespace mx
