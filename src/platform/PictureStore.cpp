/*
 * Keeps one painter per picture set and draws each entry at its first request, caching it; picture
 * gives an empty image until provide declares the set.
 */
#include "platform/PictureStore.h"

namespace platform {

void PictureStore::provide(PictureSet set, int count, Painter painter)
{
    Entries& entries = sets_[set];
    entries.painter = std::move(painter);
    // Providing a set again drops its drawn pictures, which are repainted on request.
    entries.images.assign(static_cast<size_t>(count), QImage());
    entries.drawn.assign(static_cast<size_t>(count), false);
}

int PictureStore::count(PictureSet set) const
{
    auto it = sets_.find(set);
    return it == sets_.end() ? 0 : static_cast<int>(it->second.images.size());
}

const QImage& PictureStore::picture(PictureSet set, int index)
{
    static const QImage none;
    auto it = sets_.find(set);
    if (it == sets_.end() || index < 1 || index > static_cast<int>(it->second.images.size()))
        return none;
    Entries& entries = it->second;
    auto slot = static_cast<size_t>(index - 1);
    if (!entries.drawn[slot]) {
        if (entries.painter)
            entries.images[slot] = entries.painter(index);
        // Marked even without a painter, so an empty entry is never retried.
        entries.drawn[slot] = true;
    }
    return entries.images[slot];
}

PictureStore& pictureStore()
{
    static PictureStore store;
    return store;
}

} // namespace platform
