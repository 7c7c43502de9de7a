#include "tutoring/exercise_run.h"

#include <algorithm>
#include <utility>

#include "common/text.h"
#include "content/set_format.h"

namespace mx {

namespace {

Effect Make(Effect::Kind kind) {
  return Effect{kind, {}, false, 0, {}, {}, {}};
}

Effect MakeText(Effect::Kind kind, std::string text) {
  Effect effect = Make(kind);
  effect.text = std::move(text);
  return effect;
}

// Ages a missed status: 2 drops by RandInt(2), 3..9 by RandInt(3); others stay.
int Aged(int status, Random& random) {
  if (status == 2) return status - random.RandInt(2);
  if (status >= 3 && status <= 9) return status - random.RandInt(3);
  return status;
}

}  // namespace

ExerciseRun::ExerciseRun(SetSources sources, Random& random)
    : sources_(std::move(sources)), random_(&random) {
  title_text_ = std::string(kWelcomeTitle);
}

void ExerciseRun::SetStudent(const std::string& first_name, const std::string& last_name) {
  first_name_ = first_name;
  last_name_ = last_name;
}

void ExerciseRun::SetTitle(const std::string& text, Effects& effects) {
  title_text_ = text;
  effects.push_back(MakeText(Effect::Kind::kSetTitle, text));
}

void ExerciseRun::ShowStartScreen(std::string_view text, Effects& effects) {
  screen_ = Screen();
  screen_.text = std::string(text);
  SetTitle(std::string(kStartScreenTitle), effects);
  effects.push_back(MakeText(Effect::Kind::kShowStartScreen, std::string(text)));
}

void ExerciseRun::ClearSet() {
  items_.clear();
  kinds_.clear();
  readings_ = problems_ = total_ = cur_ = 0;
  answer_count_ = 0;
  right_ = 0;
  still_scoring_ = false;
  matching_mode_ = 0;
  options_shown_.clear();
  pairs_.clear();
  pair_status_.clear();
  readings_menu_ = ReadingsMenu();
}

int ExerciseRun::right_position() const {
  for (int k = 1; k <= answer_count_; ++k) {
    if (order_[k] == right_) return k;
  }
  return 0;
}

ExerciseRun::LoadOutcome ExerciseRun::ChooseSet(const std::string& name) {
  options_.sets_list.clear();
  options_.next_set.clear();
  options_.fraction = 0;
  sets_read_.clear();
  return LoadSet(name);
}

ExerciseRun::LoadOutcome ExerciseRun::LoadSet(const std::string& name) {
  testing_ = false;
  Effects effects;
  LoadOutcome outcome = LoadSetInternal(name, effects);
  outcome.effects = std::move(effects);
  return outcome;
}

ExerciseRun::LoadOutcome ExerciseRun::StartTestItem(const std::string& text,
                                                    const std::string& name) {
  // The item becomes a set of one item, read by the set loader as a set file is.
  std::string bytes = SingleItemSet(text, name);
  auto read_file =
      std::exchange(sources_.read_file,
                    [&bytes](const std::filesystem::path&,
                             std::uintmax_t) -> FileValue<std::string> { return bytes; });
  LoadOutcome outcome = ChooseSet(name);
  sources_.read_file = std::move(read_file);
  testing_ = true;
  // A configuration item tried out leaves nothing pending for the next set.
  options_.sets_list.clear();
  options_.next_set.clear();
  options_.fraction = 0;
  return outcome;
}

ExerciseRun::LoadOutcome ExerciseRun::LoadSetInternal(const std::string& name, Effects& effects) {
  LoadOutcome outcome;
  bool continuation = !options_.next_set.empty();
  if (!continuation) {
    SetTitle(std::string(kLoadingTitle), effects);
    Effect busy = Make(Effect::Kind::kBusy);
    busy.flag = true;
    effects.push_back(busy);
    if (options_.sets_list.empty()) {
      screen_ = Screen();
      effects.push_back(Make(Effect::Kind::kClearScreen));
    }
  }
  if (random_colours_) effects.push_back(Make(Effect::Kind::kNewRandomColours));

  LoadResult result = LoadSetData(name, options_, sources_, *random_);
  outcome.detail = std::move(result.detail);
  outcome.notes = std::move(result.notes);
  auto not_busy = [&effects] {
    Effect busy = Make(Effect::Kind::kBusy);
    busy.flag = false;
    effects.push_back(busy);
  };
  if (result.error != LoadError::kNone) {
    // Nothing of the previous set may be shown under the new name.
    ClearSet();
    screen_ = Screen();
    effects.push_back(Make(Effect::Kind::kClearScreen));
    effects.push_back(Make(Effect::Kind::kReadingsMenu));
    not_busy();
    outcome.error = result.error;
    return outcome;
  }
  LoadedSet& set = result.set;
  // Keep the chosen set and the one being worked through.
  if (sets_read_.size() < 2) sets_read_.emplace_back();
  sets_read_.back() = std::move(set.fingerprint);
  SetTitle(set.title_line, effects);
  if (set.version_warning) {
    effects.push_back(MakeText(Effect::Kind::kShowMessage, std::string(kVersionWarning)));
  }
  if (!result.continuation) title_ = set.title;
  if (options_.review_fraction == 0) exercise_name_ = title_;

  items_ = std::move(set.items);
  kinds_ = std::move(set.kinds);
  readings_ = set.readings;
  problems_ = set.problems;
  total_ = set.total;
  cur_ = 0;
  status_.fill(kDue);
  if (total_ > 0) {
    if (!result.continuation && options_.review_fraction == 0) {
      hint_reading_ = hint_answering_ = hint_next_ = true;
      problems_counted_ = 0;
      penalty_ = 0;
      level_ = -1;
    }
    if (options_.review_fraction > 0 && problems_counted_ > 0) {
      SetTitle(title_ + " - " + StatusLine(), effects);
    } else {
      SetTitle(title_, effects);
    }
    cur_ = 1;
    ShowItem(effects);
  } else {
    ClearSet();
    ShowStartScreen(kMenuBarOverview, effects);
    effects.push_back(Make(Effect::Kind::kReadingsMenu));
  }
  not_busy();
  return outcome;
}

void ExerciseRun::RebuildReadingsMenu(Effects& effects) {
  // The first line of every reading of the section.
  std::vector<std::string> reading_texts(items_.begin(), items_.begin() + readings_);
  readings_menu_ = BuildReadingsMenu(reading_texts, cur_, kinds_[cur_ - 1] != '-');
  effects.push_back(Make(Effect::Kind::kReadingsMenu));
}

void ExerciseRun::ShowItem(Effects& effects) {
  const std::string& item = items_[cur_ - 1];
  bool reading = kinds_[cur_ - 1] == '-';

  RebuildReadingsMenu(effects);
  std::string folder = PictureFolderOf(item);
  if (folder != picture_folder_ || !folder.empty()) {
    picture_folder_ = folder;
    effects.push_back(MakeText(Effect::Kind::kPictureFolder, folder));
  }

  answer_count_ = 0;
  right_ = 0;
  matching_mode_ = 0;
  options_shown_.clear();
  pairs_.clear();
  pair_status_.clear();
  current_pair_ = 0;
  order_.fill(0);
  last_chosen_ = 99;
  still_scoring_ = true;
  first_answer_ = true;
  answered_ = false;
  message_.clear();
  feedback_.clear();
  starts_with_dot_ = false;

  std::string_view body = ItemBody(item);
  if (reading) {
    question_ = std::string(body);
  } else if (std::optional<Matching> matching = ParseMatching(body)) {
    matching_mode_ = matching->mode;
    pairs_ = std::move(matching->pairs);
    pair_status_.assign(pairs_.size(), kDue);
    question_.clear();
    if (!pairs_.empty()) {
      random_->Reseed();
      BuildMatchingQuestion(random_->RandInt(static_cast<int>(pairs_.size())) + 1, effects);
    }
  } else {
    MultipleChoice problem = ParseMultipleChoice(body);
    question_ = problem.question;
    starts_with_dot_ = problem.starts_with_dot;
    for (ChoiceAnswer& answer : problem.answers) {
      options_shown_.push_back({std::move(answer.text), std::move(answer.feedback), answer.fixed});
    }
    answer_count_ = static_cast<int>(options_shown_.size());
    right_ = problem.right;
  }
  if (answer_count_ < 2) still_scoring_ = false;
  Shuffle();
  ShowProblemOrReading(effects);
}

bool ExerciseRun::HoldsValidState() const {
  auto in = [](int value, int low, int high) { return value >= low && value <= high; };
  auto status_ok = [&in](int status) { return in(status, 0, kMatchedOnce); };
  // The set: the sections still to come, the current one at their head.
  int items = static_cast<int>(items_.size());
  if (items > kMaxSetItems || kinds_.size() != items_.size()) return false;
  if (kinds_.find_first_not_of("-P") != std::string::npos) return false;
  std::size_t readings = std::min(kinds_.find_first_not_of('-'), kinds_.size());
  std::size_t section_end = std::min(kinds_.find_first_not_of('P', readings), kinds_.size());
  if (readings_ != static_cast<int>(readings) ||
      problems_ != static_cast<int>(section_end - readings) || total_ != readings_ + problems_ ||
      !in(cur_, 1, total_)) {
    return false;
  }
  if (!std::all_of(status_.begin(), status_.end(), status_ok)) return false;
  if (!in(options_.fraction, 0, 65535) || !in(options_.review_fraction, 0, 65535)) return false;
  if (sets_read_.empty() || sets_read_.size() > 2) return false;

  // The item shown. A reading has no answers; a problem's answers are a permutation on screen.
  int n = answer_count_;
  bool matching = matching_mode_ != 0;
  if (!in(matching_mode_, 0, 3) || !in(n, 0, matching ? 5 : 9) ||
      options_shown_.size() != static_cast<std::size_t>(n) || !in(right_, 0, n)) {
    return false;
  }
  if (kinds_[cur_ - 1] == '-' && (n != 0 || matching)) return false;
  if (order_[0] != 0) return false;
  std::array<bool, 10> seen{};
  for (int k = 1; k < static_cast<int>(order_.size()); ++k) {
    if (k > n) {
      if (order_[k] != 0) return false;
    } else if (!in(order_[k], 1, n) || seen[order_[k]]) {
      return false;
    } else {
      seen[order_[k]] = true;
    }
  }
  if (last_chosen_ != 99 && !in(last_chosen_, 1, n)) return false;
  if (answered_ && last_chosen_ == 99) return false;
  int pairs = static_cast<int>(pairs_.size());
  if (pairs > kMaxPairs || pair_status_.size() != pairs_.size() ||
      !std::all_of(pair_status_.begin(), pair_status_.end(), status_ok)) {
    return false;
  }
  if (matching ? (pairs > 0 && !in(current_pair_, 1, pairs)) || (n > 0 && right_ != 1)
               : pairs != 0 || current_pair_ != 0) {
    return false;
  }
  int text_size = static_cast<int>(screen_.text.size());
  for (int offset : screen_.action_offsets) {
    if (offset != kNoAction && !in(offset, 0, text_size - 1)) return false;
  }

  // The score.
  return in(problems_counted_, 0, 65535) && in(penalty_, 0, 10 * problems_counted_) &&
         (next_penalty_ == 10 || next_penalty_ == 4 || next_penalty_ == 2 || next_penalty_ == 1) &&
         in(level_, -1, 100);
}

Effects ExerciseRun::TakeUp(ExerciseRun&& saved) {
  SetSources sources = std::move(sources_);
  Random* random = random_;
  std::string first_name = std::move(first_name_);
  std::string last_name = std::move(last_name_);
  bool random_colours = random_colours_;
  *this = std::move(saved);
  sources_ = std::move(sources);
  random_ = random;
  first_name_ = std::move(first_name);
  last_name_ = std::move(last_name);
  random_colours_ = random_colours;

  Effects effects;
  SetTitle(title_text_, effects);
  RebuildReadingsMenu(effects);
  picture_folder_ = PictureFolderOf(items_[cur_ - 1]);
  effects.push_back(MakeText(Effect::Kind::kPictureFolder, picture_folder_));
  if (matching_mode_ != 0 && answer_count_ > 0 && IsReferencePrompt(options_shown_[0].feedback)) {
    Effect open = Make(Effect::Kind::kOpenReference);
    open.reference = DecideReference(options_shown_[0].feedback, picture_folder_);
    effects.push_back(open);
  }
  Effect show = Make(Effect::Kind::kShowScreen);
  show.screen = screen_;
  effects.push_back(std::move(show));
  return effects;
}

void ExerciseRun::BuildMatchingQuestion(int pair, Effects& effects) {
  const MatchingPair& first = pairs_[pair - 1];
  options_shown_.clear();
  options_shown_.push_back({first.right, first.left, false});
  right_ = 1;
  current_pair_ = pair;
  still_scoring_ = true;
  first_answer_ = true;
  int pairs = static_cast<int>(pairs_.size());
  random_->Reseed();
  for (int draw = 0; draw < 100; ++draw) {
    if (options_shown_.size() >= 5) break;
    if (pairs <= 4 && static_cast<int>(options_shown_.size()) == pairs) break;
    const MatchingPair& candidate = pairs_[random_->RandInt(pairs)];
    if (candidate.left.empty() || candidate.right.empty()) continue;
    bool differs = true;
    for (const Option& option : options_shown_) {
      for (const std::string* side : {&candidate.left, &candidate.right}) {
        if (*side == option.text || *side == option.feedback) differs = false;
      }
    }
    if (differs) options_shown_.push_back({candidate.right, candidate.left, false});
  }
  if (matching_mode_ == 2 || (matching_mode_ == 3 && random_->RandInt(222) % 2 == 1)) {
    for (Option& option : options_shown_) std::swap(option.text, option.feedback);
  }
  answer_count_ = static_cast<int>(options_shown_.size());
  const std::string& prompt = options_shown_[0].feedback;
  if (IsReferencePrompt(prompt)) {
    question_ = std::string(ReferenceStandIn(prompt));
    Effect open = Make(Effect::Kind::kOpenReference);
    open.reference = DecideReference(prompt, picture_folder_);
    effects.push_back(open);
  } else {
    question_ = prompt;
  }
}

void ExerciseRun::Shuffle() {
  order_.fill(0);
  int n = answer_count_;
  for (int i = 1; i <= n; ++i) {
    if (options_shown_[i - 1].fixed) order_[i] = i;
  }
  random_->Reseed();
  bool empty = true;
  while (empty) {
    empty = false;
    for (int i = 1; i <= n; ++i) {
      if (order_[i] != 0) continue;
      int value = random_->RandInt(n) + 1;
      bool taken = false;
      for (int j = 1; j <= n; ++j) {
        if (j != i && order_[j] == value) taken = true;
      }
      if (taken) {
        empty = true;
      } else {
        order_[i] = value;
      }
    }
  }
}

void ExerciseRun::ShowProblemOrReading(Effects& effects) {
  if (answer_count_ > 0) {
    if (answer_count_ > 1 && right_ != 0) ++problems_counted_;
    next_penalty_ = 10;
  }
  Compose(effects);
}

void ExerciseRun::Compose(Effects& effects) {
  ScreenParts parts;
  parts.question = question_;
  parts.starts_with_dot = starts_with_dot_;
  for (int k = 1; k <= answer_count_; ++k) {
    ShownAnswer shown;
    shown.text = options_shown_[order_[k] - 1].text;
    if (answered_ && k == last_chosen_) {
      int a = order_[k];
      shown.mark = right_ == 0 ? '*' : (a == right_ ? '>' : 'x');
    }
    parts.answers.push_back(std::move(shown));
  }
  if (answer_count_ == 0) {
    bool continues = !options_.next_set.empty() || options_.SetsListActive();
    parts.reading_label = std::string(ReadingActionLabel(cur_, readings_, total_, continues));
    if (hint_reading_) {
      parts.reading_hint = kReadingHint;
      hint_reading_ = false;
    }
  } else if (!answered_) {
    parts.prompt =
        std::string(matching_mode_ != 0 ? "What is the best match" : "What is your answer") + ", " +
        first_name_ + "?";
    if (hint_answering_) {
      parts.answering_hint = kAnsweringHint;
      hint_answering_ = false;
    }
  } else {
    parts.answered = true;
    parts.message = message_;
    parts.feedback = feedback_;
    parts.offer_next = !still_scoring_;
    if (parts.offer_next && hint_next_) {
      parts.next_hint = kNextProblemHint;
      hint_next_ = false;
    }
  }
  screen_ = ComposeScreen(parts);
  Effect show = Make(Effect::Kind::kShowScreen);
  show.screen = screen_;
  effects.push_back(std::move(show));
}

std::string ExerciseRun::StatusLine() const {
  int n = problems_counted_;
  int s = 10 * n - penalty_;
  std::string text = std::to_string(s / 10) + "." + std::to_string(s % 10) + " / " +
                     std::to_string(n) + " = " + std::to_string((10 * s) / n) + "%";
  return in_review() ? "review, " + text : text;
}

void ExerciseRun::RecomputeLevel(Effects& effects) {
  if (problems_counted_ == 0) return;
  int s = 10 * problems_counted_ - penalty_;
  level_ = (10 * s) / problems_counted_;
  SetTitle(title_ + " - " + StatusLine(), effects);
}

Effects ExerciseRun::Answer(int k) {
  Effects effects;
  if (!problem_shown() || answer_count_ == 0 || k < 1 || k > answer_count_) return effects;
  int a = order_[k];
  if (right_ == 0 || a == right_) still_scoring_ = false;
  if (first_answer_) {
    bool done = a == right_ || options_.no_repeat;
    if (matching_mode_ == 0) {
      status_[cur_] = (right_ == 0 || done) ? kDone : kMissed;
    } else {
      pair_status_[current_pair_ - 1] = done ? kDone : kMissed;
    }
    first_answer_ = false;
  }
  bool wrong = false;
  if (right_ == 0) {
    message_ = "(No scoring on this one.)";
  } else if (a == right_) {
    message_ = std::to_string(k) + " is correct, " + first_name_ + "!";
    RecomputeLevel(effects);
    if (matching_mode_ != 0) status_[cur_] = kMatchedOnce;
  } else {
    wrong = true;
    message_ = "Sorry " + first_name_ + ", " + std::to_string(k) + " is wrong. Please try again.";
    if (still_scoring_ && k != last_chosen_) {
      penalty_ += next_penalty_;
      next_penalty_ = next_penalty_ == 10 ? 4 : next_penalty_ == 4 ? 2 : 1;
      penalty_ = std::min(penalty_, 10 * problems_counted_);
      RecomputeLevel(effects);
    }
  }
  const Option& chosen = options_shown_[a - 1];
  if (matching_mode_ != 0) {
    feedback_ = chosen.feedback + "  <=>  " + chosen.text;
  } else {
    feedback_ = chosen.feedback;
  }
  answered_ = true;
  last_chosen_ = k;
  Compose(effects);
  if (wrong) effects.push_back(Make(Effect::Kind::kWrongAnswer));
  return effects;
}

Effects ExerciseRun::Next() {
  Effects effects;
  if (!loaded() || cur_ < 1 || still_scoring_) return effects;
  if (random_colours_) effects.push_back(Make(Effect::Kind::kNewRandomColours));
  // A problem with no answers (no answer lines, or a matching problem without pairs) can never
  // be answered; it counts as done once the student moves on.
  if (cur_ > readings_ && answer_count_ == 0) {
    status_[cur_] = kDone;
    Advance(effects);
    return effects;
  }
  if (matching_mode_ != 0) {
    bool finished = std::all_of(pair_status_.begin(), pair_status_.end(),
                                [](int status) { return status == 0 || status >= kDone; });
    if (finished) {
      Advance(effects);
      return effects;
    }
    int pairs = static_cast<int>(pairs_.size());
    int next = 1;
    if (pairs > 1) {
      random_->Reseed();
      for (int& status : pair_status_) status = Aged(status, *random_);
      for (int i = 1;; ++i) {
        int r = random_->RandInt(pairs) + 1;
        int status = pair_status_[r - 1];
        bool rejected =
            r == current_pair_ || (status == kDone && i < 100) || (status > 1 && i < 20);
        if (!rejected || i >= 1000) {
          next = r;
          break;
        }
      }
    }
    BuildMatchingQuestion(next, effects);
    answered_ = false;
    message_.clear();
    feedback_.clear();
    last_chosen_ = 99;
    if (answer_count_ < 2) still_scoring_ = false;
    Shuffle();
    ShowProblemOrReading(effects);
    return effects;
  }
  Advance(effects);
  return effects;
}

Effects ExerciseRun::StartProblems() {
  Effects effects;
  if (!loaded() || cur_ > readings_) return effects;
  cur_ = readings_;
  Advance(effects);
  return effects;
}

Effects ExerciseRun::GoToReading(int k) {
  Effects effects;
  if (!loaded() || cur_ > readings_ || k == cur_ || k == 0 || k > readings_ || k < 0) {
    return effects;
  }
  cur_ = k;
  ShowItem(effects);
  return effects;
}

void ExerciseRun::PickProblem() {
  if (in_review()) {
    ++cur_;
    return;
  }
  if (problems_ == 1) {
    cur_ = readings_ + 1;
    return;
  }
  random_->Reseed();
  for (int x = readings_ + 1; x <= total_; ++x) status_[x] = Aged(status_[x], *random_);
  for (int i = 1;; ++i) {
    int x = readings_ + random_->RandInt(problems_) + 1;
    int status = status_[x];
    bool rejected = (x == cur_ && i < 900) || status == kMatchedOnce ||
                    (status == kDone && i < 100) || (status > 1 && i < 20);
    if (!rejected || i >= 1000) {
      cur_ = x;
      return;
    }
  }
}

void ExerciseRun::Advance(Effects& effects) {
  while (true) {
    if (readings_ == 1 && total_ == 1 && cur_ == 1 && options_.next_set.empty() &&
        !options_.SetsListActive()) {
      problems_ = total_ = cur_ = 0;
      readings_menu_ = ReadingsMenu();
      ShowStartScreen(kNewSetScreen, effects);
      effects.push_back(Make(Effect::Kind::kReadingsMenu));
      return;
    }
    bool finished = cur_ > readings_;
    if (in_review()) {
      // A review section asks each chosen problem once, whether or not it was missed.
      finished = finished && cur_ >= total_;
    } else {
      for (int x = readings_ + 1; finished && x <= total_; ++x) {
        if (status_[x] != 0 && status_[x] < kDone) finished = false;
      }
    }
    if (!finished && (problems_ != 0 || cur_ != total_)) {
      if (cur_ < readings_) {
        ++cur_;
      } else {
        PickProblem();
      }
      ShowItem(effects);
      return;
    }
    std::string next_name;
    if (!options_.next_set.empty()) {
      next_name = options_.next_set;
    } else if (options_.SetsListActive()) {
      std::string& list = options_.sets_list;
      list.erase(0, std::min(list.find_first_not_of(' '), list.size()));
      std::vector<std::pair<std::size_t, std::size_t>> words;  // start, length
      for (std::size_t pos = 0; pos < list.size();) {
        std::size_t end = list.find(' ', pos);
        if (end == std::string::npos) end = list.size();
        if (end > pos) words.emplace_back(pos, end - pos);
        pos = end + 1;
      }
      if (words.empty()) {
        list = "!";
        continue;
      }
      std::size_t pick = 0;
      if (options_.random_set) {
        random_->Reseed();
        pick = static_cast<std::size_t>(random_->RandInt(static_cast<int>(words.size())));
      }
      next_name = list.substr(words[pick].first, words[pick].second);
      list.erase(words[pick].first, words[pick].second);
      list.erase(0, std::min(list.find_first_not_of(' '), list.size()));
      if (!options_.from_resources && !NamesSetFile(next_name)) {
        // A listed name without an extension names a set file beside the review set.
        if (!ContainsIgnoreCase(next_name, ".MCS")) next_name += ".MCS";
        if (!next_name.empty() && (next_name.back() == 'S' || next_name.back() == 's')) {
          next_name.back() = '2';
        }
      }
      if (list.empty()) list = "!";
    }
    if (!next_name.empty()) {
      // Keep the state of the finished section in case the next set cannot be loaded.
      std::vector<std::string> items = items_;
      std::string kinds = kinds_;
      int readings = readings_, problems = problems_, total = total_, cur = cur_;
      LoadOutcome outcome = LoadSetInternal(next_name, effects);
      options_.next_set.clear();
      if (outcome.error == LoadError::kNone) return;
      // The missing set is reported and passed over as though it had been finished.
      effects.push_back(MakeText(Effect::Kind::kShowMessage,
                                 LoadErrorText(outcome.error, next_name, outcome.detail)));
      items_ = std::move(items);
      kinds_ = std::move(kinds);
      readings_ = readings;
      problems_ = problems;
      total_ = total;
      cur_ = cur;
      continue;
    }
    if (total_ >= static_cast<int>(kinds_.size()) || options_.sets_list == "!") {
      total_ = 0;
      Complete(effects);
      return;
    }
    kinds_.erase(0, total_);
    items_.erase(items_.begin(), items_.begin() + total_);
    readings_ = static_cast<int>(std::min(kinds_.find_first_not_of('-'), kinds_.size()));
    std::size_t after = kinds_.find_first_not_of('P', readings_);
    problems_ = static_cast<int>((after == std::string::npos ? kinds_.size() : after) - readings_);
    total_ = readings_ + problems_;
    cur_ = 0;
    status_.fill(kDue);
  }
}

void ExerciseRun::Complete(Effects& effects) {
  cur_ = 0;
  answer_count_ = 0;
  still_scoring_ = false;
  readings_menu_ = ReadingsMenu();
  effects.push_back(Make(Effect::Kind::kReadingsMenu));
  if (level_ <= 0 || testing_) {
    // Nothing is recorded, but the exercise is over: the screen asks for a new set (a student
    // left on the last problem would find that nothing works any more).
    ShowStartScreen(kNewSetScreen, effects);
    if (level_ == 0 && !testing_) {
      effects.push_back(MakeText(Effect::Kind::kShowMessage, std::string(kNoScoreRecordedMessage)));
    }
    return;
  }
  screen_ = Screen();
  effects.push_back(Make(Effect::Kind::kClearScreen));
  SetTitle(std::string(kCompletionTitle), effects);
  effects.push_back(Make(Effect::Kind::kMarkTime));
  effects.push_back(Make(Effect::Kind::kShowBanner));
  ScoreRecordRequest record{last_name_, first_name_, exercise_name_, level_};
  Effect append = Make(Effect::Kind::kRecordScore);
  append.record = record;
  effects.push_back(append);
  Effect wait = Make(Effect::Kind::kWaitSinceMark);
  wait.milliseconds = 500;
  effects.push_back(wait);
  effects.push_back(Make(Effect::Kind::kInvertColours));
  wait.milliseconds = 2000;
  effects.push_back(wait);
  effects.push_back(Make(Effect::Kind::kPlayCompletionMusic));
  effects.push_back(Make(Effect::Kind::kRestoreFont));
  Effect message = Make(Effect::Kind::kShowCompletionMessage);
  message.record = record;
  effects.push_back(message);
  effects.push_back(Make(Effect::Kind::kMergeScoreFiles));
}

}  // namespace mx
