#include "calc/calculators.h"

#include "calc/common/window_components.h"
#include "calc/corrosion/corrosion_windows.h"
#include "calc/crossings/crossings_windows.h"
#include "calc/drainage/drainage_windows.h"
#include "calc/gasflow/aga_windows.h"
#include "calc/gasflow/cw_windows.h"
#include "calc/gasflow/fundamental_windows.h"
#include "calc/gasflow/igt_windows.h"
#include "calc/compressors/compressor_windows.h"
#include "calc/gasflow/mueller_windows.h"
#include "calc/gasflow/pittsburgh_windows.h"
#include "calc/gasflow/spitzglass_windows.h"
#include "calc/gasflow/panhandle_windows.h"
#include "calc/gasprops/gas_mixture_calculator.h"
#include "calc/hdd/hdd_windows.h"
#include "calc/releases/release_windows.h"
#include "calc/stations/regulator_windows.h"
#include "calc/stations/station_piping_descriptions.h"
#include "calc/steel/steel_windows.h"
#include "calc/gasflow/weymouth_windows.h"
#include "calc/testing/pressure_test_windows.h"
#include "calc/pe/pe_windows.h"
#include "calc/movement/movement_windows.h"

void registerAllCalculators()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    registerCommonComponents();
    registerAgaCalculators();
    registerColebrookWhiteCalculators();
    registerGasMixtureCalculator();
    registerStationsCalculators();
    registerSteelCalculators();
    registerWeymouthCalculators();
    registerIgtCalculators();
    registerCorrosionCalculators();
    registerCompressorCalculators();
    registerStationPipingCalculators();
    registerFundamentalCalculators();
    registerMuellerCalculators();
    registerPittsburghCalculators();
    registerSpitzglassCalculators();
    registerPanhandleCalculators();
    registerTestingCalculators();
    registerCrossingsCalculators();
    registerHddCalculators();
    registerReleaseCalculators();
    registerPeCalculators();
    registerMovementCalculators();
    registerDrainageCalculators();
}
