// A core header that breaks the layering, for the check's own test.
#include <QString>
