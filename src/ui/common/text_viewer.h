#pragma once

#include <QPlainTextEdit>
#include <optional>
#include <string>

#include "platform/services.h"
#include "ui/common/program_dialog.h"

// The text viewers (help, news, related books): a resizable dialog with one read-only text whose
// web addresses open in the browser when clicked.
namespace mx::ui {

// The read-only text field: the line under the pointer decides the current link; a click on it
// opens the link.
class LinkTextField : public QPlainTextEdit {
  Q_OBJECT
 public:
  LinkTextField(platform::UrlOpener& urls, QWidget* parent);
  const std::optional<std::string>& current_link() const { return link_; }
  // The link of the line under a point of the field (viewport coordinates).
  void TrackPointer(QPoint point);

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  void UpdateCursor();
  platform::UrlOpener& urls_;
  std::optional<std::string> link_;
};

struct ViewerText {
  std::string title;            // the dialog title
  std::string text;             // Windows-1252
  std::string spoken;           // the spoken introduction
  bool dialog_colours = false;  // Help: the dialog colours; others black on the dialog colour
};

class TextViewer : public ProgramDialog {
  Q_OBJECT
 public:
  TextViewer(DialogHost& host, platform::UrlOpener& urls, const ViewerText& text, QWidget* parent);
  LinkTextField* field() const { return field_; }
  // Seven tenths of the screen's work area in both directions, then placed over the main window.
  void SizeToWorkArea();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  LinkTextField* field_ = nullptr;
  bool sized_ = false;
};

}  // namespace mx::ui
