#pragma once

#include <QFont>

namespace vex::sclm {

// The tools' dialog font: a proportional Japanese gothic at 9 points.
QFont toolFont();

}  // namespace vex::sclm
