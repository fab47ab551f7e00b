#pragma once

namespace platform {

// How one field type is read from JSON and written back; the codecs are in FieldCodec.h.
// Declared alone so that a header can specialise it without the JSON library.
template <class T, class Enable = void>
struct FieldCodec;

}  // namespace platform
