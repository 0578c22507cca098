/*
 * Collects a kernel's parameter defaults and ranges from the shared table, and loads them into a
 * store after resetting it.
 */
#include "persistence/KernelParameterTable.h"

#include "kernels/KernelCatalogue.h"

namespace gatevox
{

std::vector<KernelDefault> kernelDefaultsOf (std::string_view kernelName)
{
    const auto key = kernelKey (kernelName);
    std::vector<KernelDefault> listed;
    for (const auto& parameter : kernelParameterTable())
    {
        // Rows whose parameter name has no index (a negative k) are skipped. The table's order is
        // kept.
        const int k = parameterIndexOfName (parameter.name);
        if (parameter.kernelKey == key && k >= 0)
            listed.push_back ({static_cast<std::size_t> (k), static_cast<float> (parameter.value),
                               static_cast<float> (parameter.minimum), static_cast<float> (parameter.maximum)});
    }
    return listed;
}

void loadTableDefaults (KernelParamStore& store, std::string_view kernelName)
{
    // Resetting first means parameters the table does not list for this kernel keep the reset
    // values. An unknown kernel name leaves the store just reset.
    store.reset();
    for (const auto& listed : kernelDefaultsOf (kernelName))
    {
        store.value.drainingRelease (listed.k, listed.value);
        store.minimum.drainingRelease (listed.k, listed.minimum);
        store.maximum.drainingRelease (listed.k, listed.maximum);
    }
}

} // namespace gatevox
