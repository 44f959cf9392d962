#pragma once
#include "results/framework/Binding.h"

namespace cardio::results::echo {

// The pages of the version-2 echo form: the dimension page (results 1-46), the Doppler page
// (the 67 Doppler values) and the XVRD site's pages (results 1-78, or 1-81 for doctor Q41).
const PageDeclaration& dimensionPage();
const PageDeclaration& dopplerPage();
const PageDeclaration& sitePage(bool doctorQ41);
// The dobutamine stress echo's pages: results 1-38, and the Doppler values but the
// tricuspid annulus's five.
const PageDeclaration& dobutamineDimensionPage();
const PageDeclaration& dobutamineDopplerPage();
// Every value a page shows, held off-screen by the form: results 1-81 and the Doppler values.
QList<Binding> pageMembers();

} // namespace cardio::results::echo
