#pragma once

#include "wording/translator.h"

namespace trajectoire {

// The texts of the toolkit's installed translation, for the wording the
// toolkit-free core does: QCoreApplication::translate, in UTF-8.
class InstalledWords final : public Translator {
 public:
  std::string Translate(const char* context, const char* source, const char* disambiguation = nullptr,
                        int count = -1) const override;
};

}  // namespace trajectoire
