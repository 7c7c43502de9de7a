/*
 * Turns a picture name into a QIcon whose engine paints a vector drawing whenever Qt asks for it.
 * Drawings() holds one lambda per name and is built once, on first use. ToolbarPicture looks the
 * name up and wraps a pointer to that lambda in a DrawingEngine, together with the light or dark
 * Inks and a nominal size. DrawingEngine::paint fits the 40 x 20 grid, or its 24-wide middle, into
 * the requested rectangle, sets the default outline pen and runs the lambda, so no bitmap is kept.
 * An unknown name yields an icon that paints nothing.
 */
#include "ui/common/toolbar_pictures.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>
#include <functional>
#include <map>

namespace mx::ui {

namespace {

// The colours of a drawing: the outline and ink, the paper, and a grey-blue panel. The accent
// colours (red, green, blue ...) stay the same on light and dark bars.
struct Inks {
  // The outline colour, which DrawingEngine::paint sets as the default pen; some drawings also
  // fill solid shapes with it.
  QColor ink;
  QColor paper;
  QColor panel;
};

// The light set has dark outlines on near-white paper, and the dark set reverses them so the
// outlines show on a dark bar; one set is fixed per icon when ToolbarPicture builds it.
const Inks kLightInks{QColor(30, 30, 100), QColor(250, 250, 255), QColor(190, 195, 215)};
const Inks kDarkInks{QColor(225, 230, 255), QColor(70, 76, 96), QColor(105, 112, 140)};

using Drawing = std::function<void(QPainter&, const Inks&)>;

// Each picture is drawn on a 40 x 20 grid; the painter is scaled to the button. A square (a menu
// item's picture) shows the middle of the grid, x from 8 to 32, where every drawing lies.
const std::map<std::string_view, Drawing>& Drawings() {
  // A function-local static, built on the first call and kept for the whole run, so the Drawing
  // pointers that DrawingEngine holds stay valid. Each lambda starts with the outline pen set by
  // paint; pen or brush changes inside a lambda affect only its own later shapes, because paint
  // restores the painter afterwards.
  static const std::map<std::string_view, Drawing> drawings = {
      {"EXERCISE",  // an open book
       [](QPainter& p, const Inks& c) {
         p.setBrush(c.paper);
         p.drawRect(QRectF(9, 4, 11, 13));
         p.drawRect(QRectF(20, 4, 11, 13));
         for (double y : {7.5, 10.5, 13.5}) {
           p.drawLine(QPointF(11.5, y), QPointF(18, y));
           p.drawLine(QPointF(22, y), QPointF(28.5, y));
         }
       }},
      {"PRINT",  // a printer with a sheet
       [](QPainter& p, const Inks& c) {
         p.setBrush(c.paper);
         p.drawRect(QRectF(14, 2.5, 12, 6));
         p.setBrush(c.panel);
         p.drawRoundedRect(QRectF(10, 8, 20, 7), 1.5, 1.5);
         p.setBrush(c.paper);
         p.drawRect(QRectF(14, 12.5, 12, 5));
       }},
      {"CAPTURE",  // a camera
       [](QPainter& p, const Inks& c) {
         p.setBrush(c.panel);
         p.drawRoundedRect(QRectF(10, 6, 20, 11), 2, 2);
         p.drawRect(QRectF(16, 3.5, 8, 2.5));
         p.setBrush(c.paper);
         p.drawEllipse(QPointF(20, 11.5), 3.6, 3.6);
       }},
      {"MAN",  // a person
       [](QPainter& p, const Inks&) {
         p.setBrush(QColor(240, 200, 160));
         p.drawEllipse(QPointF(20, 6.5), 3.5, 3.5);
         p.setBrush(QColor(90, 120, 200));
         QPainterPath body;
         body.moveTo(13, 18);
         body.cubicTo(13, 10.5, 27, 10.5, 27, 18);
         body.closeSubpath();
         p.drawPath(body);
       }},
      {"COLOR",  // three colours
       [](QPainter& p, const Inks&) {
         p.setOpacity(0.85);
         p.setBrush(QColor(230, 60, 60));
         p.drawEllipse(QPointF(16.5, 8), 4.5, 4.5);
         p.setBrush(QColor(60, 170, 80));
         p.drawEllipse(QPointF(23.5, 8), 4.5, 4.5);
         p.setBrush(QColor(60, 90, 220));
         p.drawEllipse(QPointF(20, 13.5), 4.5, 4.5);
       }},
      {"SOUND",  // a note
       [](QPainter& p, const Inks& c) {
         p.setBrush(c.ink);
         p.drawEllipse(QPointF(16, 15), 3.2, 2.4);
         p.drawEllipse(QPointF(25, 13), 3.2, 2.4);
         p.drawLine(QPointF(19, 15), QPointF(19, 4));
         p.drawLine(QPointF(28, 13), QPointF(28, 2));
         // The beam joins the tops of both stems and is filled with the ink brush set above.
         p.drawPolygon(QPolygonF({{19, 4}, {28, 2}, {28, 5}, {19, 7}}));
       }},
      {"FONT",  // the letter A
       [](QPainter& p, const Inks& c) {
         // A thicker round-capped pen replaces the default outline for the two strokes of the
         // letter.
         p.setPen(QPen(c.ink, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
         p.drawPolyline(QPolygonF({{14, 17}, {20, 3}, {26, 17}}));
         p.drawLine(QPointF(16.5, 12), QPointF(23.5, 12));
       }},
      {"QUOTES",  // two curly quotes
       [](QPainter& p, const Inks& c) {
         p.setBrush(c.ink);
         for (double x : {15.0, 23.0}) {
           p.drawEllipse(QPointF(x, 7), 2.6, 2.6);
           QPainterPath tail;
           tail.moveTo(x + 2.4, 7.5);
           // Two quadratic curves run from the right of the dot down to a point below and to its
           // left, then back; the closed path is filled in ink.
           tail.quadTo(x + 2.2, 13, x - 2, 14);
           tail.quadTo(x + 0.5, 11, x - 0.5, 8.5);
           tail.closeSubpath();
           p.drawPath(tail);
         }
       }},
      {"TOOL",  // buttons in a bar
       [](QPainter& p, const Inks& c) {
         p.setBrush(c.panel);
         p.drawRoundedRect(QRectF(8.5, 6, 23, 9), 2, 2);
         p.setBrush(c.paper);
         for (double x : {10.5, 17.5, 24.5}) p.drawRect(QRectF(x, 8, 5, 5));
       }},
      {"SCORES",  // a bar chart
       [](QPainter& p, const Inks&) {
         p.drawLine(QPointF(10, 17.5), QPointF(30, 17.5));
         p.setBrush(QColor(60, 150, 90));
         p.drawRect(QRectF(12, 10, 4, 7.5));
         p.setBrush(QColor(220, 160, 40));
         p.drawRect(QRectF(18, 5, 4, 12.5));
         p.setBrush(QColor(70, 110, 210));
         p.drawRect(QRectF(24, 8, 4, 9.5));
       }},
      {"COPY",  // two sheets
       [](QPainter& p, const Inks& c) {
         p.setBrush(c.panel);
         p.drawRect(QRectF(12, 3, 11, 12));
         p.setBrush(c.paper);
         p.drawRect(QRectF(17, 6, 11, 12));
       }},
      {"UPDATE",  // a turning arrow
       [](QPainter& p, const Inks&) {
         p.setPen(QPen(QColor(40, 130, 70), 2.2, Qt::SolidLine, Qt::RoundCap));
         // Qt arc angles are in sixteenths of a degree: the arc starts at 30 degrees and sweeps
         // 280 counter-clockwise, leaving an 80-degree gap on the right, with the arrowhead at the
         // starting end.
         p.drawArc(QRectF(13.5, 3.5, 13, 13), 30 * 16, 280 * 16);
         // With no pen, the arrowhead is a filled triangle without an outline.
         p.setPen(Qt::NoPen);
         p.setBrush(QColor(40, 130, 70));
         p.drawPolygon(QPolygonF({{24.5, 2.5}, {28.5, 8}, {22, 8.5}}));
       }},
      {"HELP",  // a question mark in a circle
       [](QPainter& p, const Inks&) {
         p.setBrush(QColor(70, 110, 210));
         p.drawEllipse(QPointF(20, 10), 7.5, 7.5);
         // The mark is stroked in white; the brush is cleared before drawPath so that the open
         // curve is not filled.
         p.setPen(QPen(QColor(250, 250, 255), 2, Qt::SolidLine, Qt::RoundCap));
         QPainterPath mark;
         mark.moveTo(17.3, 7.8);
         mark.cubicTo(17.3, 4.5, 22.7, 4.5, 22.7, 7.8);
         mark.cubicTo(22.7, 10, 20, 10, 20, 12.3);
         p.setBrush(Qt::NoBrush);
         p.drawPath(mark);
         // With the 2-unit round-cap pen, a point comes out as a round dot under the curve.
         p.drawPoint(QPointF(20, 15));
       }},
      {"SUP",  // a pile of papers
       [](QPainter& p, const Inks& c) {
         p.setBrush(c.paper);
         // Three sheets, each shifted 2.5 units right and down: (11, 3), (13.5, 5.5) and (16, 8);
         // the last one drawn lies on top.
         for (double d : {0.0, 2.5, 5.0}) p.drawRect(QRectF(11 + d, 3 + d, 13, 11));
       }},
      {"NEWS",  // a newspaper
       [](QPainter& p, const Inks& c) {
         p.setBrush(c.paper);
         p.drawRect(QRectF(10, 3, 20, 14));
         p.setBrush(c.ink);
         p.drawRect(QRectF(12, 5, 16, 2.5));
         for (double y : {10.0, 12.5, 15.0}) p.drawLine(QPointF(12, y), QPointF(28, y));
       }},
      {"ABOUT",  // an i in a circle
       [](QPainter& p, const Inks&) {
         p.setBrush(QColor(60, 150, 90));
         p.drawEllipse(QPointF(20, 10), 7.5, 7.5);
         p.setPen(QPen(QColor(250, 250, 255), 2.2, Qt::SolidLine, Qt::RoundCap));
         p.drawPoint(QPointF(20, 6));
         p.drawLine(QPointF(20, 9.5), QPointF(20, 14.5));
       }},
      {"EXIT",  // an open door and an arrow out of it
       [](QPainter& p, const Inks& c) {
         p.setBrush(c.paper);
         p.drawRect(QRectF(11, 3, 9, 14));
         p.setBrush(c.panel);
         // The door leaf is a trapezoid hinged on the frame's left edge; its free side reaches 2
         // units below the frame, so the door looks swung open.
         p.drawPolygon(QPolygonF({{11, 3}, {16, 5}, {16, 19}, {11, 17}}));
         p.setPen(QPen(c.ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
         p.drawLine(QPointF(22, 10), QPointF(30, 10));
         p.drawPolyline(QPolygonF({{27, 7}, {30, 10}, {27, 13}}));
       }},
      {"BOOK",  // a closed book with a bookmark
       [](QPainter& p, const Inks& c) {
         p.setBrush(QColor(150, 60, 60));
         p.drawRoundedRect(QRectF(13, 3, 14, 15), 1.2, 1.2);
         p.setBrush(c.paper);
         p.drawRect(QRectF(15.5, 3, 11.5, 2));
         p.drawLine(QPointF(16, 7.5), QPointF(24, 7.5));
         p.setPen(Qt::NoPen);
         p.setBrush(QColor(230, 180, 40));
         // The ribbon ends in a notched tail, with the fourth point at 8.5 between the two 10s;
         // NoPen leaves it without an outline.
         p.drawPolygon(QPolygonF({{22, 3}, {25, 3}, {25, 10}, {23.5, 8.5}, {22, 10}}));
       }},
      {"DX",  // the sibling logic tutor: a "therefore" sign on a page
       [](QPainter& p, const Inks& c) {
         p.setBrush(c.paper);
         p.drawRect(QRectF(12, 2.5, 16, 15));
         p.setBrush(c.ink);
         p.drawEllipse(QPointF(20, 7), 1.6, 1.6);
         p.drawEllipse(QPointF(16.5, 13), 1.6, 1.6);
         p.drawEllipse(QPointF(23.5, 13), 1.6, 1.6);
       }},
      {"MORATALLY",  // a table of scores
       [](QPainter& p, const Inks& c) {
         p.setBrush(c.paper);
         p.drawRect(QRectF(10, 3, 20, 14));
         // Two column rules and two row rules divide the sheet into a 3 x 3 table.
         for (double x : {16.0, 23.0}) p.drawLine(QPointF(x, 3), QPointF(x, 17));
         for (double y : {7.5, 12.0}) p.drawLine(QPointF(10, y), QPointF(30, y));
       }},
  };
  return drawings;
}

// The drawing as an icon: painted afresh at whatever size and scale the icon is asked for.
class DrawingEngine : public QIconEngine {
 public:
  // drawing is null for an unknown name; nominal is used only to answer availableSizes.
  DrawingEngine(const Drawing* drawing, const Inks& inks, QSize nominal)
      : drawing_(drawing), inks_(inks), nominal_(nominal) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
    // A null drawing or an empty rectangle paints nothing, so an unknown picture gives a blank
    // icon.
    if (drawing_ == nullptr || rect.isEmpty()) return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // A wide rectangle shows the whole grid, a square one its middle.
    bool wide = rect.width() * 4 >= rect.height() * 6;
    // The rectangle counts as wide when it is at least 1.5 times as wide as it is high. Example: a
    // 48 x 24 button is wide, so grid_width is 40, scale is min(1.2, 1.2) = 1.2 and there is no
    // offset. A 24 x 24 menu square is not wide: grid_width is 24, scale is min(1, 1.2) = 1, it is
    // centred down by (24 - 20) / 2 = 2 pixels, and the -8 shift below puts grid x 8 at its left
    // edge.
    double grid_width = wide ? 40.0 : 24.0;
    double scale = std::min(rect.width() / grid_width, rect.height() / 20.0);
    painter->translate(rect.x() + (rect.width() - grid_width * scale) / 2.0,
                       rect.y() + (rect.height() - 20.0 * scale) / 2.0);
    painter->scale(scale, scale);
    if (!wide) painter->translate(-8.0, 0.0);
    // A disabled icon is painted at 35% opacity; all other modes and both states look the same.
    if (mode == QIcon::Disabled) painter->setOpacity(0.35);
    // At least one device pixel wide, so outlines stay visible on small pictures.
    double device_scale = scale * painter->device()->devicePixelRatioF();
    // The width is in grid units: at least 1.1, raised to one device pixel when the grid is scaled
    // down hard. Example: scale 0.4 on a 1x screen gives 1 / 0.4 = 2.5 grid units, which is one
    // pixel.
    painter->setPen(QPen(inks_.ink, std::max(1.1, 1.0 / device_scale)));
    (*drawing_)(*painter, inks_);
    // Undoes the transforms, opacity and pen, so the caller's painter is left as it was.
    painter->restore();
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    // The pixmap starts transparent and goes through the same paint, so pixmaps match what is
    // painted directly.
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paint(&painter, QRect(QPoint(0, 0), size), mode, state);
    return pixmap;
  }

  // Every size is accepted as given, because the drawing scales to it.
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
  // The nominal size is twice as wide as high, as set by ToolbarPicture.
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {nominal_}; }
  // The copy shares the drawing pointer, which points into the static map.
  QIconEngine* clone() const override { return new DrawingEngine(*this); }
  QString key() const override { return QStringLiteral("mx-drawing"); }

 private:
  const Drawing* drawing_;
  Inks inks_;
  QSize nominal_;
};

}  // namespace

QIcon ToolbarPicture(std::string_view picture, int height, bool dark) {
  auto it = Drawings().find(picture);
  // An unknown name gives a null drawing rather than an error.
  const Drawing* drawing = it != Drawings().end() ? &it->second : nullptr;
  // Heights below 12 are raised to 12. Example: height 16 gives a nominal icon of 32 x 16.
  int h = std::max(height, 12);
  return QIcon(new DrawingEngine(drawing, dark ? kDarkInks : kLightInks, QSize(2 * h, h)));
}

bool HasToolbarPicture(std::string_view picture) {
  // True exactly for the names that have a lambda in Drawings, which are the names ToolbarPicture
  // draws.
  return Drawings().contains(picture);
}

}  // namespace mx::ui
