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

 private:
  struct Option {
    std::string text;      // answer side
    std::string feedback;  // feedback (multiple choice) or prompt side (matching)
    bool fixed = false;
  };

  LoadOutcome LoadSetInternal(const std::string& name, Effects& effects);
  void ShowItem(Effects& effects);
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
  Random& random_;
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

}  // namespace mx
