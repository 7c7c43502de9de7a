/*
 * Builds the tally window's controls, icon, font and size. Small helpers give each control an
 * accessible name and an object name of "c" plus its control number. Where TallyBalloonText has
 * balloon text, it becomes the accessible description. The frame helpers reparent radios, boxes
 * and buttons into group boxes. BuildTallyControls makes every control into a TallyControls value,
 * then lays the same pieces out either as one portrait column or as two landscape columns.
 * BoxComboBox adds signals for its popup opening and for focus leaving while the popup is shut.
 */
#include "ui/moratally/tally_controls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/text.h"
#include "reports/moratally_commands.h"
#include "reports/summary.h"
#include "ui/common/program_fonts.h"

namespace mx::ui {

namespace {

QString Text(std::string_view text) {
  return platform::ToQString(text);
}

// The balloon text of a control as its accessible description too.
void Name(QWidget* widget, const QString& name, int control) {
  widget->setAccessibleName(name);
  // Control 17, for example, gets the object name "c17".
  widget->setObjectName(QStringLiteral("c%1").arg(control));
  // A control without balloon text gets no accessible description.
  if (std::optional<std::string> balloon = TallyBalloonText(control)) {
    widget->setAccessibleDescription(Text(*balloon));
  }
}

QLabel* Label(QWidget* parent, std::string_view text, int control) {
  auto* label = new QLabel(Text(text), parent);
  label->setObjectName(QStringLiteral("c%1").arg(control));
  return label;
}

QListWidget* List(QWidget* parent, const QString& name, int control) {
  auto* list = new QListWidget(parent);
  Name(list, name, control);
  list->setUniformItemSizes(true);
  return list;
}

QRadioButton* Radio(QWidget* parent, std::string_view caption, int command) {
  auto* radio = new QRadioButton(Text(caption), parent);
  // The accessible name drops the '&' mnemonic marks, so a caption "&All" is read as "All".
  QString plain = Text(caption).remove(QLatin1Char('&'));
  Name(radio, plain, command);
  return radio;
}

QPushButton* Button(QWidget* parent, std::string_view caption, int command) {
  auto* button = new QPushButton(Text(caption), parent);
  Name(button, Text(caption).remove(QLatin1Char('&')), command);
  // Not auto-default, so it never becomes the dialog's default button for Enter.
  button->setAutoDefault(false);
  return button;
}

BoxComboBox* Box(QWidget* parent, const QString& name, int control) {
  auto* box = new BoxComboBox(parent);
  // The box is editable, so text can be typed in. NoInsert keeps typed text out of the item list,
  // and the width follows at least eight characters.
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  box->setMinimumContentsLength(8);
  // The inner line edit, the part typed into, is named as well.
  box->lineEdit()->setAccessibleName(name);
  Name(box, name, control);
  return box;
}

// A list under its title.
QVBoxLayout* Titled(QLabel* title, QListWidget* list) {
  auto* column = new QVBoxLayout;
  column->setSpacing(2);
  column->addWidget(title);
  // Stretch 1 gives spare height to the list rather than the title.
  column->addWidget(list, 1);
  return column;
}

QGroupBox* RadioFrame(QWidget* parent, std::string_view title, QRadioButton* first,
                      QRadioButton* second) {
  auto* frame = new QGroupBox(Text(title), parent);
  frame->setAccessibleName(Text(title));
  auto* layout = new QVBoxLayout(frame);
  layout->setContentsMargins(6, 2, 6, 4);
  layout->setSpacing(0);
  // The radios were made with another parent and are moved into the frame. The QButtonGroup makes
  // the pair exclusive within it.
  first->setParent(frame);
  second->setParent(frame);
  layout->addWidget(first);
  layout->addWidget(second);
  auto* group = new QButtonGroup(frame);
  group->addButton(first);
  group->addButton(second);
  return frame;
}

QGroupBox* BoxFrame(QWidget* parent, const QString& title, QRadioButton* view, BoxComboBox* box,
                    QPushButton* button) {
  auto* frame = new QGroupBox(title, parent);
  frame->setAccessibleName(title);
  auto* layout = new QHBoxLayout(frame);
  layout->setContentsMargins(6, 2, 6, 4);
  layout->setSpacing(4);
  // This radio is not grouped here; the caller groups it with its partner in the other frame.
  view->setParent(frame);
  box->setParent(frame);
  button->setParent(frame);
  layout->addWidget(view);
  layout->addWidget(box, 1);
  layout->addWidget(button);
  return frame;
}

}  // namespace

void BoxComboBox::showPopup() {
  // The signal is emitted before the list opens, so its items can be changed first.
  emit popupAboutToShow();
  QComboBox::showPopup();
}

void BoxComboBox::focusOutEvent(QFocusEvent* event) {
  QComboBox::focusOutEvent(event);
  // Focus moving into the box's own open popup does not count as leaving.
  if (!view()->isVisible()) emit focusLeft();
}

QIcon TallyIcon() {
  QIcon icon;
  for (int size : {16, 32, 48, 64}) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Every size is drawn on the same 16-unit grid scaled up. At 48 pixels the scale is 3, so the
    // 0.8-unit pen is 2.4 pixels wide.
    painter.scale(size / 16.0, size / 16.0);
    painter.setPen(QPen(QColor(0, 0, 128), 0.8));
    painter.setBrush(QColor(255, 238, 221));
    // A cream card with a navy band across the top; two vertical and two horizontal lines below it
    // make a grid.
    painter.drawRoundedRect(QRectF(1, 1.5, 14, 13), 1.5, 1.5);
    painter.setBrush(QColor(0, 0, 128));
    painter.drawRect(QRectF(1, 1.5, 14, 3));
    for (double x : {5.5, 10.0}) painter.drawLine(QPointF(x, 4.5), QPointF(x, 14.5));
    for (double y : {8.0, 11.3}) painter.drawLine(QPointF(1, y), QPointF(15, y));
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

QFont TallyFont(TallyLayout layout) {
  // The program fonts are registered first so the Vera Serif family can be found.
  RegisterProgramFonts();
  QFont font(kVeraSerifFamily);
  font.setPointSize(IsBig(layout) ? 13 : 11);
  return font;
}

QSize TallyWindowSize(TallyLayout layout) {
  QFontMetrics metrics(TallyFont(layout));
  // A dialog unit is a quarter of the average character width and an eighth of the height.
  const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  // The average character width is the alphabet's advance over its 52 letters. A 364-pixel
  // alphabet gives 7 pixels per character and a unit of 1.75.
  double unit_x = metrics.horizontalAdvance(alphabet) / 52.0 / 4.0;
  double unit_y = metrics.height() / 8.0;
  bool portrait = IsPortrait(layout);
  // Portrait is 228 by 288 units, landscape 310 by 207. With units of 1.75 by 2.5, a landscape
  // window is 542 by 517 pixels after truncation.
  return QSize(static_cast<int>((portrait ? 228 : 310) * unit_x),
               static_cast<int>((portrait ? 288 : 207) * unit_y));
}

TallyControls BuildTallyControls(QWidget* parent, TallyLayout layout) {
  using namespace tally_command;
  using namespace tally_control;
  const bool portrait = IsPortrait(layout);
  // Only the drive title, autorecord and record captions come from these orientation-dependent
  // captions.
  TallyCaptions captions = CaptionsFor(portrait);
  TallyControls c;

  c.heading = Label(parent, kInfoCaption, kHeading);
  c.heading->setWordWrap(true);
  c.heading->setAccessibleName(QStringLiteral("Heading"));
  c.progress = new QProgressBar(parent);
  c.progress->setAccessibleName(QStringLiteral("Recording progress"));
  // A 0..0 range makes the bar a busy indicator; it stays hidden until shown.
  c.progress->setRange(0, 0);
  c.progress->setTextVisible(true);
  c.progress->hide();

  c.students_title = Label(parent, mx::kStudentsTitle, kStudentListTitle);
  c.students = List(parent, QStringLiteral("Students"), kStudentList);
  // Students allow one selection at a time, while exercises allow extended (Shift/Ctrl) selection.
  c.students->setSelectionMode(QAbstractItemView::SingleSelection);
  c.exercises_title = Label(parent, mx::kExercisesTitle, kExerciseListTitle);
  c.exercises = List(parent, QStringLiteral("Exercises"), kExerciseList);
  c.exercises->setSelectionMode(QAbstractItemView::ExtendedSelection);
  c.exercises->setTextElideMode(Qt::ElideMiddle);  // a long title keeps its score in sight
  // The buddies make each title's mnemonic move focus to its list.
  c.students_title->setBuddy(c.students);
  c.exercises_title->setBuddy(c.exercises);

  c.all = Radio(parent, kAllCaption, kAllExercises);
  c.selected = Radio(parent, kSelectedCaption, kSelectedExercises);
  c.show_frame = RadioFrame(parent, kShowExercisesFrame, c.all, c.selected);
  c.every_student = Radio(parent, kEveryStudentCaption, kEveryStudent);
  c.one_student = Radio(parent, kOneStudentCaption, kOneStudent);
  c.from_frame = RadioFrame(parent, kFromStudentsFrame, c.every_student, c.one_student);

  c.view_file = Radio(parent, ViewCaption(false), kViewScoreFile);
  // This replaces the name Radio took from the caption.
  c.view_file->setAccessibleName(QStringLiteral("View the student score file"));
  c.location = Box(parent, QStringLiteral("Student score-file location"), kLocationBox);
  c.browse = Button(parent, kBrowseCaption, kBrowse);
  c.location_frame = BoxFrame(parent, Text(kLocationFrameTitle), c.view_file, c.location, c.browse);
  // BoxFrame sets only the title, so the frame's control number is set here.
  c.location_frame->setObjectName(QStringLiteral("c%1").arg(kLocationFrame));
  c.view_collection = Radio(parent, ViewCaption(true), kViewCollection);
  c.view_collection->setAccessibleName(QStringLiteral("View the score collection"));
  c.collection = Box(parent, QStringLiteral("Score collection file"), kCollectionBox);
  c.open = Button(parent, kOpenCaption, kOpenCollection);
  c.collection_frame =
      BoxFrame(parent, Text(kCollectionFrameTitle), c.view_collection, c.collection, c.open);
  c.collection_frame->setObjectName(QStringLiteral("c%1").arg(kCollectionFrame));
  // The two view radios sit in different frames, so this group is what makes them exclusive of
  // each other.
  auto* views = new QButtonGroup(parent);
  views->addButton(c.view_file);
  views->addButton(c.view_collection);

  c.drives_title = Label(parent, captions.drives_title, kDriveList);
  c.drives = List(parent, QStringLiteral("Flash drives"), kDriveList);
  c.drives->setSelectionMode(QAbstractItemView::SingleSelection);
  c.drives_title->setBuddy(c.drives);
  c.autorecord = new QCheckBox(Text(captions.autorecord), parent);
  Name(c.autorecord, Text(captions.autorecord).remove(QLatin1Char('&')), kAutorecord);
  c.record = Button(parent, captions.record, kRecordManually);

  auto* top = new QVBoxLayout(parent);
  top->setContentsMargins(8, 4, 8, 6);
  top->setSpacing(4);
  top->addWidget(c.heading);
  top->addWidget(c.progress);

  // Students and exercises share width 4:5, the same split as the option frames below.
  auto* lists = new QHBoxLayout;
  lists->addLayout(Titled(c.students_title, c.students), 4);
  lists->addLayout(Titled(c.exercises_title, c.exercises), 5);
  auto* options = new QHBoxLayout;
  options->addWidget(c.show_frame, 4);
  options->addWidget(c.from_frame, 5);
  auto* record_row = new QHBoxLayout;
  record_row->addWidget(c.autorecord);
  record_row->addStretch(1);
  record_row->addWidget(c.record);

  // Portrait is one column with the drive list beside a side column for autorecord and record.
  if (portrait) {
    top->addLayout(lists, 3);
    top->addLayout(options);
    top->addWidget(c.location_frame);
    top->addWidget(c.collection_frame);
    auto* drive_row = new QHBoxLayout;
    drive_row->addWidget(c.drives, 3);
    auto* drive_side = new QVBoxLayout;
    drive_side->addWidget(c.drives_title);
    drive_side->addStretch(1);
    drive_side->addWidget(c.autorecord);
    drive_side->addWidget(c.record);
    drive_row->addLayout(drive_side, 2);
    top->addLayout(drive_row, 1);
    // record_row is not used in portrait and has no parent to own it, so it is deleted here; the
    // widgets stay in drive_side.
    delete record_row;
  } else {
    // Landscape puts lists and options on the left and file frames, drives and the record row on
    // the right, at widths 3:2.
    auto* columns = new QHBoxLayout;
    columns->setSpacing(10);
    auto* left = new QVBoxLayout;
    left->addLayout(lists, 1);
    left->addLayout(options);
    auto* right = new QVBoxLayout;
    right->addWidget(c.location_frame);
    right->addWidget(c.collection_frame);
    right->addLayout(Titled(c.drives_title, c.drives), 1);
    right->addLayout(record_row);
    columns->addLayout(left, 3);
    columns->addLayout(right, 2);
    top->addLayout(columns, 1);
  }
  return c;
}

}  // namespace mx::ui
