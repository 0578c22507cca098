/*
 * Puts a slot's kernel parameter blocks back to their start, and copies the values and ranges out
 * and back in. Every element is written through the block's draining release.
 */
#include "core/KernelParamStore.h"

namespace gatevox
{

void KernelParamStore::resetFactors() noexcept
{
    // Runs once per block: factors no envelope has moved are left alone.
    for (std::size_t k = 0; k < Block::size; ++k)
        if (!factor.holds (k, 1.0f))
            factor.drainingRelease (k, 1.0f);
}

void KernelParamStore::reset() noexcept
{
    // Values and ranges all go to 0, then every modulation factor goes back to 1.
    for (std::size_t k = 0; k < Block::size; ++k)
    {
        value.drainingRelease (k, 0.0f);
        minimum.drainingRelease (k, 0.0f);
        maximum.drainingRelease (k, 0.0f);
    }
    resetFactors();
}

KernelParamStore::Contents KernelParamStore::contents() const noexcept
{
    Contents kept;
    for (std::size_t k = 0; k < Block::size; ++k)
    {
        kept.value[k] = value.read (k);
        kept.minimum[k] = minimum.read (k);
        kept.maximum[k] = maximum.read (k);
    }
    return kept;
}

// The factors are left as they stand, since Contents holds none.
void KernelParamStore::restore (const Contents& kept) noexcept
{
    for (std::size_t k = 0; k < Block::size; ++k)
    {
        value.drainingRelease (k, kept.value[k]);
        minimum.drainingRelease (k, kept.minimum[k]);
        maximum.drainingRelease (k, kept.maximum[k]);
    }
}

} // namespace gatevox
