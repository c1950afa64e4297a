// The railroad crossing project: how a stored project comes back with what its picks show.
#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <utility>

#include "calc/common/design_factor_pickers.h"
#include "calc/common/steel_pipe_selector.h"
#include "calc/crossings/crossing_design_point.h"
#include "calc/crossings/highway_crossing_description.h"
#include "calc/crossings/railroad_crossing_description.h"
#include "calc/crossings/railroad_crossing_window.h"

namespace crossings {

// What the record's picks show: the pipe class, the location class's captions and factors
// and the stress check; the boxes the picks would write already hold the stored values,
// which stay ("Other" keeps the stored surface pressure).
void RailroadCrossingWindow::restored()
{
    restorePipeClass(takeRestoredColumns());
    restoreLocationClassAndSoil();
    chooseStressCheck(stressCheck());
}

} // namespace crossings
