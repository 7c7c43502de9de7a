#include "ui/common/toolbar_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>
#include <map>

namespace mx::ui {

namespace {

const QColor kInk(30, 30, 100);
const QColor kPaper(250, 250, 255);

using Drawing = std::function<void(QPainter&)>;

// Each picture is drawn on a 40 x 20 grid; the painter is scaled to the button.
const std::map<std::string_view, Drawing>& Drawings() {
  static const std::map<std::string_view, Drawing> drawings = {
      {"EXERCISE",  // an open book
       [](QPainter& p) {
         p.setBrush(kPaper);
         p.drawRect(QRectF(9, 4, 11, 13));
         p.drawRect(QRectF(20, 4, 11, 13));
         for (double y : {7.5, 10.5, 13.5}) {
           p.drawLine(QPointF(11.5, y), QPointF(18, y));
           p.drawLine(QPointF(22, y), QPointF(28.5, y));
         }
       }},
      {"PRINT",  // a printer with a sheet
       [](QPainter& p) {
         p.setBrush(kPaper);
         p.drawRect(QRectF(14, 2.5, 12, 6));
         p.setBrush(QColor(190, 195, 215));
         p.drawRoundedRect(QRectF(10, 8, 20, 7), 1.5, 1.5);
         p.setBrush(kPaper);
         p.drawRect(QRectF(14, 12.5, 12, 5));
       }},
      {"CAPTURE",  // a camera
       [](QPainter& p) {
         p.setBrush(QColor(190, 195, 215));
         p.drawRoundedRect(QRectF(10, 6, 20, 11), 2, 2);
         p.drawRect(QRectF(16, 3.5, 8, 2.5));
         p.setBrush(kPaper);
         p.drawEllipse(QPointF(20, 11.5), 3.6, 3.6);
       }},
      {"MAN",  // a person
       [](QPainter& p) {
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
       [](QPainter& p) {
         p.setOpacity(0.85);
         p.setBrush(QColor(230, 60, 60));
         p.drawEllipse(QPointF(16.5, 8), 4.5, 4.5);
         p.setBrush(QColor(60, 170, 80));
         p.drawEllipse(QPointF(23.5, 8), 4.5, 4.5);
         p.setBrush(QColor(60, 90, 220));
         p.drawEllipse(QPointF(20, 13.5), 4.5, 4.5);
       }},
      {"SOUND",  // a note
       [](QPainter& p) {
         p.setBrush(kInk);
         p.drawEllipse(QPointF(16, 15), 3.2, 2.4);
         p.drawEllipse(QPointF(25, 13), 3.2, 2.4);
         p.drawLine(QPointF(19, 15), QPointF(19, 4));
         p.drawLine(QPointF(28, 13), QPointF(28, 2));
         p.drawPolygon(QPolygonF({{19, 4}, {28, 2}, {28, 5}, {19, 7}}));
       }},
      {"FONT",  // the letter A
       [](QPainter& p) {
         p.setPen(QPen(kInk, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
         p.drawPolyline(QPolygonF({{14, 17}, {20, 3}, {26, 17}}));
         p.drawLine(QPointF(16.5, 12), QPointF(23.5, 12));
       }},
      {"QUOTES",  // two curly quotes
       [](QPainter& p) {
         p.setBrush(kInk);
         for (double x : {15.0, 23.0}) {
           p.drawEllipse(QPointF(x, 7), 2.6, 2.6);
           QPainterPath tail;
           tail.moveTo(x + 2.4, 7.5);
           tail.quadTo(x + 2.2, 13, x - 2, 14);
           tail.quadTo(x + 0.5, 11, x - 0.5, 8.5);
           tail.closeSubpath();
           p.drawPath(tail);
         }
       }},
      {"TOOL",  // buttons in a bar
       [](QPainter& p) {
         p.setBrush(QColor(200, 205, 225));
         p.drawRoundedRect(QRectF(7, 6, 26, 9), 2, 2);
         p.setBrush(kPaper);
         for (double x : {9.5, 17.5, 25.5}) p.drawRect(QRectF(x, 8, 5, 5));
       }},
      {"SCORES",  // a bar chart
       [](QPainter& p) {
         p.drawLine(QPointF(10, 17.5), QPointF(30, 17.5));
         p.setBrush(QColor(60, 150, 90));
         p.drawRect(QRectF(12, 10, 4, 7.5));
         p.setBrush(QColor(220, 160, 40));
         p.drawRect(QRectF(18, 5, 4, 12.5));
         p.setBrush(QColor(70, 110, 210));
         p.drawRect(QRectF(24, 8, 4, 9.5));
       }},
      {"COPY",  // two sheets
       [](QPainter& p) {
         p.setBrush(QColor(215, 220, 235));
         p.drawRect(QRectF(12, 3, 11, 12));
         p.setBrush(kPaper);
         p.drawRect(QRectF(17, 6, 11, 12));
       }},
      {"UPDATE",  // a turning arrow
       [](QPainter& p) {
         p.setPen(QPen(QColor(40, 130, 70), 2.2, Qt::SolidLine, Qt::RoundCap));
         p.drawArc(QRectF(13.5, 3.5, 13, 13), 30 * 16, 280 * 16);
         p.setPen(Qt::NoPen);
         p.setBrush(QColor(40, 130, 70));
         p.drawPolygon(QPolygonF({{24.5, 2.5}, {28.5, 8}, {22, 8.5}}));
       }},
      {"HELP",  // a question mark in a circle
       [](QPainter& p) {
         p.setBrush(QColor(70, 110, 210));
         p.drawEllipse(QPointF(20, 10), 7.5, 7.5);
         p.setPen(QPen(kPaper, 2, Qt::SolidLine, Qt::RoundCap));
         QPainterPath mark;
         mark.moveTo(17.3, 7.8);
         mark.cubicTo(17.3, 4.5, 22.7, 4.5, 22.7, 7.8);
         mark.cubicTo(22.7, 10, 20, 10, 20, 12.3);
         p.setBrush(Qt::NoBrush);
         p.drawPath(mark);
         p.drawPoint(QPointF(20, 15));
       }},
      {"SUP",  // a pile of papers
       [](QPainter& p) {
         p.setBrush(kPaper);
         for (double d : {0.0, 2.5, 5.0}) p.drawRect(QRectF(11 + d, 3 + d, 13, 11));
       }},
      {"NEWS",  // a newspaper
       [](QPainter& p) {
         p.setBrush(kPaper);
         p.drawRect(QRectF(10, 3, 20, 14));
         p.setBrush(kInk);
         p.drawRect(QRectF(12, 5, 16, 2.5));
         for (double y : {10.0, 12.5, 15.0}) p.drawLine(QPointF(12, y), QPointF(28, y));
       }},
      {"ABOUT",  // an i in a circle
       [](QPainter& p) {
         p.setBrush(QColor(60, 150, 90));
         p.drawEllipse(QPointF(20, 10), 7.5, 7.5);
         p.setPen(QPen(kPaper, 2.2, Qt::SolidLine, Qt::RoundCap));
         p.drawPoint(QPointF(20, 6));
         p.drawLine(QPointF(20, 9.5), QPointF(20, 14.5));
       }},
      {"EXIT",  // an open door and an arrow out of it
       [](QPainter& p) {
         p.setBrush(kPaper);
         p.drawRect(QRectF(11, 3, 9, 14));
         p.setBrush(QColor(190, 195, 215));
         p.drawPolygon(QPolygonF({{11, 3}, {16, 5}, {16, 19}, {11, 17}}));
         p.setPen(QPen(kInk, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
         p.drawLine(QPointF(22, 10), QPointF(30, 10));
         p.drawPolyline(QPolygonF({{27, 7}, {30, 10}, {27, 13}}));
       }},
      {"MORATALLY",  // a table of scores
       [](QPainter& p) {
         p.setBrush(kPaper);
         p.drawRect(QRectF(10, 3, 20, 14));
         for (double x : {16.0, 23.0}) p.drawLine(QPointF(x, 3), QPointF(x, 17));
         for (double y : {7.5, 12.0}) p.drawLine(QPointF(10, y), QPointF(30, y));
       }},
  };
  return drawings;
}

}  // namespace

QIcon ToolbarPicture(std::string_view picture, int height) {
  int h = std::max(height, 12);
  QPixmap pixmap(h * 2, h);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(h / 20.0, h / 20.0);
  painter.setPen(QPen(kInk, 1.1));
  auto it = Drawings().find(picture);
  if (it != Drawings().end()) it->second(painter);
  painter.end();
  return QIcon(pixmap);
}

}  // namespace mx::ui
