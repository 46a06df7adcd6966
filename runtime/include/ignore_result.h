// The one way to leave a call's result unread: where a failure leaves
// nothing to be done. The call says why in a comment beside it.
#pragma once

namespace rt {

// Takes the result, which keeps the compiler's unused-result warning quiet
// where a cast to void does not (the C library's marked functions).
template <class T>
void ignoreResult(const T&) {}

}  // namespace rt
