#pragma once
#include "results/numbered/NumberedForm.h"

namespace cardio::results::numbered {

// The declarations of every numbered-results form, by site.
const QList<NumberedDeclaration>& blvForms();
const QList<NumberedDeclaration>& zepkoForms();

// Registers every numbered-results window with the result-form factory by its name.
void registerNumberedForms();

} // namespace cardio::results::numbered
