#include "ui/common/about_box.h"

#include <QApplication>
#include <QEnterEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QVBoxLayout>

#include "online/program_texts.h"
#include "platform/text.h"
#include "ui/common/open_folder.h"

namespace mx::ui {

namespace {

constexpr QColor kNavy(0, 0, 128);

}  // namespace

LinkButton::LinkButton(const QString& text, QString hint, QWidget* parent)
    : QPushButton(text, parent), hint_(std::move(hint)) {
  setFlat(true);
  setCursor(Qt::PointingHandCursor);
  setAccessibleName(text);
  setAccessibleDescription(hint_);
  QFont bold = font();
  bold.setBold(true);
  bold.setUnderline(true);
  setMinimumWidth(QFontMetrics(bold).horizontalAdvance(text) + 16);
}

void LinkButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QFont shown = font();
  shown.setBold(hasFocus());
  shown.setUnderline(hasFocus());
  painter.setFont(shown);
  painter.setPen(kNavy);
  painter.drawText(rect(), Qt::AlignCenter, text());
}

void LinkButton::enterEvent(QEnterEvent* event) {
  QPushButton::enterEvent(event);
  setFocus(Qt::MouseFocusReason);
}

AboutBox::AboutBox(DialogHost& host, platform::UrlOpener& urls, const OnlinePlaces& places,
                   QWidget* parent)
    : ProgramDialog(host, parent) {
  const ProgramTexts& texts = TextsOf(places.program);
  version_ = platform::ToQString(VersionText(places.program, places.mac_wrapper_argument));
  setWindowTitle(version_);
  setMouseTracking(true);
  auto* layout = new QVBoxLayout(this);

  auto* top = new QHBoxLayout;
  auto* icon = new QLabel(this);
  icon->setPixmap(QApplication::windowIcon().pixmap(48, 48));
  icon->setAccessibleName(QStringLiteral("Program icon"));
  top->addWidget(icon, 0, Qt::AlignTop);
  auto* paragraph = new QLabel(platform::ToQString(texts.about_paragraph), this);
  paragraph->setWordWrap(true);
  paragraph->setMinimumWidth(380);
  paragraph->setAccessibleName(QStringLiteral("About"));
  top->addWidget(paragraph, 1);
  layout->addLayout(top);

  links_area_ = new QWidget(this);
  links_area_->setMouseTracking(true);
  auto* links_layout = new QVBoxLayout(links_area_);
  links_layout->setContentsMargins(0, 0, 0, 0);
  links_layout->setSpacing(0);
  layout->addWidget(links_area_);

  QString name = platform::ToQString(texts.name);
  const SiteTable& sites = places.sites;
  auto open_link = [this, &urls](const std::string& address) {
    return [this, &urls, address] {
      urls.Open(QUrl(platform::ToQString(address)));
      accept();
    };
  };
  if (sites.configured()) {
    AddLink(Link::kHomePage, platform::ToQString(sites.primary().root),
            QStringLiteral("Go to the author's home page"), open_link(sites.primary().root));
    AddLink(Link::kDownloadPage, platform::ToQString(sites.primary().base),
            QStringLiteral("Go to %1 download page").arg(name), open_link(sites.primary().base));
  }
  std::filesystem::path program = places.program_file;
  AddLink(Link::kProgram, QString::fromStdString(program.string()),
          QStringLiteral("%1's file location (click to open folder)").arg(name),
          [this, &urls, program] {
            OpenFolder(urls, program.parent_path());
            accept();
          });
  std::filesystem::path data_folder = places.data_folder;
  std::string data_text = data_folder.string();
  while (data_text.size() > 1 && data_text.back() == '/') data_text.pop_back();
  AddLink(Link::kData, QString::fromStdString(data_text),
          QStringLiteral("Go to folder for supporting files (DOC folder has downloads)"),
          [this, &urls, data_folder] {
            OpenFolder(urls, data_folder);
            accept();
          });
  if (sites.configured()) {
    AddLink(Link::kAlternateDownloadPage, platform::ToQString(sites.alternate().base),
            QStringLiteral("Go to alternative %1 download page").arg(name),
            open_link(sites.alternate().base));
  }

  auto* row = new QHBoxLayout;
  row->addStretch();
  ok_ = NamedButton(QStringLiteral("OK"), this);
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  row->addWidget(ok_);
  row->addStretch();
  layout->addLayout(row);
  ok_->setFocus();
  host.SpeakPrompt(AboutSpokenText(platform::ToCp1252Lossy(version_, '?')));
}

void AboutBox::AddLink(Link link, const QString& text, const QString& hint,
                       std::function<void()> open) {
  auto* button = new LinkButton(text, hint, links_area_);
  button->setPalette(palette());
  links_area_->layout()->addWidget(button);
  button->installEventFilter(this);
  connect(button, &QPushButton::clicked, this, std::move(open));
  links_.emplace_back(link, button);
}

LinkButton* AboutBox::link_button(Link link) const {
  for (const auto& [which, button] : links_) {
    if (which == link) return button;
  }
  return nullptr;
}

bool AboutBox::eventFilter(QObject* watched, QEvent* event) {
  auto* button = qobject_cast<LinkButton*>(watched);
  if (button != nullptr) {
    if (event->type() == QEvent::FocusIn) setWindowTitle(button->hint());
    if (event->type() == QEvent::FocusOut) setWindowTitle(version_);
  }
  return ProgramDialog::eventFilter(watched, event);
}

void AboutBox::showEvent(QShowEvent* event) {
  ProgramDialog::showEvent(event);
  ok_->setFocus(Qt::OtherFocusReason);
  setWindowTitle(version_);
}

void AboutBox::mouseMoveEvent(QMouseEvent* event) {
  // Away from the link buttons: the title shows the version again and OK takes the focus.
  setWindowTitle(version_);
  ok_->setFocus(Qt::MouseFocusReason);
  ProgramDialog::mouseMoveEvent(event);
}

}  // namespace mx::ui
