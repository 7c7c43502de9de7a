// The yardstick of the start-up benchmark: Qt Widgets' hello world, a window with one label.
// Like the tutor under MORALIX_EXIT_AFTER_PAINT, it prints "painted" once its window has been
// painted and then ends.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <cstdio>

namespace {

class Label : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent* event) override {
    QLabel::paintEvent(event);
    if (painted_) return;
    painted_ = true;
    QTimer::singleShot(0, qApp, [] {
      std::fputs("painted\n", stdout);
      std::fflush(stdout);
      QCoreApplication::quit();
    });
  }

 private:
  bool painted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Label label(QStringLiteral("Hello, world"));
  label.resize(800, 600);
  label.show();
  return app.exec();
}
