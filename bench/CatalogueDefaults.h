#pragma once

#include "core/ProcessorModel.h"
#include "kernels/KernelCatalogue.h"
#include "persistence/KernelParameterTable.h"

namespace gatevox::scene
{
// Slot s runs the kernel with its catalogue defaults and ranges, loaded from
// the parameter document as choosing the kernel in the editor loads them.
inline void loadCatalogueKernel (ProcessorModel& model, int s, int kernel)
{
    model.slot (s).ints.waitingWrite (SlotSettings::kernelId, kernel);
    loadTableDefaults (model.kernelParams (s), kernelNameOfId (kernel));
}
} // namespace gatevox::scene
