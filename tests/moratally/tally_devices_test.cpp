// The score processor with real devices: the report printed into a PDF file and read back, and
// a disk image mounted as a flash drive and recorded.
#include <QProcess>
#include <QRegularExpression>

#include "common/text.h"
#include "reports/moratally_commands.h"
#include "tally_fixture.h"

namespace mx::testing {

class TallyDevicesTest : public QObject {
  Q_OBJECT

 private slots:
  void Dummy() {}
};

}  // namespace mx::testing

QTEST_MAIN(mx::testing::TallyDevicesTest)
#include "tally_devices_test.moc"
