#include "results/numbered/NumberedForms.h"

namespace cardio::results::numbered {

void registerNumberedForms()
{
    for (const QList<NumberedDeclaration>* site : {&blvForms(), &zepkoForms()})
        for (const NumberedDeclaration& form : *site)
            registerForm(form);
}

} // namespace cardio::results::numbered
