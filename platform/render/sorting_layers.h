#pragma once

// The sorting layers of the setting "sortingLayers": NAME=ID pairs from the back to the front, such as
// "Back=1 Default=0 Front=2". A renderer is sorted by its layer first, then by its `sortingOrder`.
namespace platform::sorting_layers {

// The layer's place from the back. An ID that is not listed counts as 0, which is always there. Throws
// `ContentError` for a setting that cannot be read.
int Rank(int id);

}  // namespace platform::sorting_layers
