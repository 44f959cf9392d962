/*
 * Builds the page declarations of the echo forms from tables that pair a value's column with its
 * caption, and the list of off-screen members behind those pages. Numbered tables go through one
 * helper that turns a number into a Result column, while the Doppler page pairs its valve boxes by
 * position with the names from EchoRecord. The dobutamine Doppler page is cut from the full one,
 * so a change there can reach both. Every page is built once, on first use, and handed out by
 * constant reference.
 */
#include "results/echo/EchoPages.h"
#include "results/echo/EchoRecord.h"

namespace cardio::results::echo {

namespace {

// Dimension page, in tab order: value number and caption.
const QList<QPair<int, const char*>> kDimensions{{1, "LVEDD <50mm)"}, {2, "LVESD mm"}, {3, "IVS (D) (8 - 11mm)"}, {4, "IVS (S) mm"}, {5, "LVPW (D) (8 - 11mm)"}, {6, "LVPW (S) mm"}, {7, "MV ANNU (<25mm)"}, {8, "TV ANNU (30mm)"}, {9, "LVOT mm"}, {10, "LV Mass-I Gm/m²(F<95,M<115)"}, {11, "RWT (<0.42)"}, {12, "LVEDV (56-104cc))"}, {13, "LVESV (19-49cc)"}, {14, "SV cc"}, {15, "CO (L/min)"}, {16, "EF M mode (>55%)"}, {17, "EF Simpson (55%)"}, {39, "EF 3D (55%)"}, {18, "FS (>30%)"}, {19, "Vcf (1.0)"}, {20, "EPSS (<10mm)"}, {21, "Heart Rate Beats/min"}, {22, "LVET msec."}, {23, "RV FAC (32-60%)"}, {24, "TAPSE (17mm)"}, {25, "LA (A-P) (30-35mm)"}, {26, "LA Vol. Index (<34cc/m²)"}, {27, "RA (R-L) (30-45mm)"}, {28, "RV (R-L) (22-33mm)"}, {29, "RVFW (D) (<5mm)"}, {40, "PV ANNU"}, {41, "AV ANNU"}, {30, "RVOT (cm) 25-29mm"}, {31, "MPA 30mm"}, {32, "Sinus of Valsalva (30 - 35mm)"}, {33, "Sinotubular Junction"}, {34, "AO Op (30 - 35mm)"}, {35, "Ascending Ao (30 - 35mm)"}, {36, "IVC: Exp/insp (15 - 25mm)"}, {37, "Pericardium"}, {38, "Effusion"}, {42, "GLS (18 - 20 %)"}, {43, "LVEDD/BSA (F-2.2-3.1, M-2.4-3.2)"}, {44, "RA / BSA (1.6-2.1/m2)"}, {45, "RA Vol. Index cc/m2(f-15-27,M-18-32)"}, {46, "Aortic Root (30-35mm)"}};
// Row captions of the valve grid, shared by all four valves. The Doppler page picks them with i %
// 10, so there must be ten, in the order of each valve's columns 1 to 10: index 4, VTI, captions
// Mitral5, Tricuspid5, Aortic5 and Pulmonic5.
const QStringList kValveRows{"Maximum Velocity (m/sec)", "Orifice Area (sq. cm)", "Peak Gradient (mmHg)", "Mean Gradient (mmHg)", "VTI", "Regurgitant Gradient (mmHg)", "Regurgitant Fraction (%)", "Vena Contracta", "PISA EROA (cm²)", "Reg Vol (cc)"};
// The further Doppler values in the order of their boxes: the tricuspid annulus's five follow the
// mitral annulus's lateral line, where they stand.
const QList<QPair<const char*, const char*>> kDopplerValues{{"MEDT", "Mitral E Deceleration Time (msec)"}, {"IVRT", "IVRT (msec) = "}, {"MAD", " Mitral A Duration (msec) = "}, {"Medial1", "Medial: Em (m/sec): "}, {"Medial2", "Am (m/sec) = "}, {"Medial3", "Em/Am ratio = "}, {"Medial4", "            E/Em = "}, {"Medial5", "Sm = "}, {"Lateral1", "Lateral: Em (m/sec): "}, {"Lateral2", "Am (m/sec) = "}, {"Lateral3", "Em/Am ratio = "}, {"Lateral4", "            E/Em = "}, {"Lateral5", "Sm = "}, {"Value22", "Lateral: Et (m/sec): "}, {"Value23", "At (m/sec) = "}, {"Value24", "Et/At ratio = "}, {"Value25", "            Et/Et = "}, {"Value26", "St = "}, {"PVs", "PVs (m/sec) = "}, {"PVd", "PVd (m/sec) = "}, {"PVa", "PVa (m/sec) = "}, {"PVad", "PVa duration (msec) = "}, {"CMM", "COLOR M - Mode: Vp = "}, {"EVP", "E/Vp = "}, {"RVAT", "RV Acceleration Time (m/sec):"}, {"MPAP", "Mean PAP (mmHg):"}, {"PASP", "PASP (mmHg):"}};
// The number names the column and the place in the list sets the order on the page, so the two run
// apart: 77 and 78 stand after 23, and 75 and 76 after 53. Moving an entry changes only the order;
// changing its number ties the box to another column.
const QList<QPair<int, const char*>> kSitePage1{{1, "LVEDD 3.5-5.0cm"}, {2, "LVESD 2.0-3.5cm"}, {3, "LVEDV 43-125cc"}, {4, "LVESV 8-43cc"}, {5, "IVS (D) 0.7-1.1cm"}, {6, "IVS (S) 1.1-1.4cm"}, {7, "LVPW(D) 0.7-1.1cm"}, {8, "LVPW(S) 1.1-1.4cm"}, {9, "MV Annulus 1.8-3.1 cm"}, {10, "TV Annulus 1.3-2.8 cm"}, {11, "RVOT 2.5-2.9cm"}, {12, "P.E"}, {13, "HR bpm"}, {14, "SV 30-65 (cc)"}, {15, "CO 4-8L/min"}, {16, "EF (S) 55-77%"}, {17, "EF (T) 55-77%"}, {18, "EF (C) 55-77%"}, {19, "FS 28-41%"}, {20, "EPSS <1.0cm"}, {21, "WMSI"}, {22, "LV Mass M(<135)"}, {23, "index g/BSA F(<95)"}, {77, "LV Mass"}, {78, "RWT"}, {24, "LA (A-P) 3.0-3.5cm"}, {25, "LA (S-I) 4.0-5.0cm"}, {26, "LA (R-L) 3.0-3.5cm"}, {27, "RA (S-I) 4.0-5.0cm"}, {28, "RA (R-L) 3.0-3.5cm"}, {29, "RV (R-L) 2.2-3.5cm"}, {30, "AORTA 3.0-3.5cm"}, {31, "LVOT 2.0-3.0cm"}, {32, "AV Op >1.5 cm"}, {33, "MPA 3.0-3.5cm"}, {34, "IVC <1.7cm"}, {35, "Collapsibility >50%"}, {36, "MV VMAX m/s"}, {37, "MV Peak Gradient mmHg"}, {38, "MV Valve Area cm²"}, {39, "TV VMAX m/s"}, {40, "TV Peak Gradient mmHg"}, {41, "TV Valve Area cm²"}, {42, "LVOT VMAX m/s"}, {43, "LVOT Peak Gradient mmHg"}, {44, "LVOT Valve Area cm²"}, {45, "AV VMAX m/s"}, {46, "AV Peak Gradient mmHg"}, {47, "AV Valve Area cm²"}, {48, "RVOT VMAX m/s"}, {49, "RVOT Peak Gradient mmHg"}, {50, "RVOT Valve Area cm²"}, {51, "PA VMAX m/s"}, {52, "PA Peak Gradient mmHg"}, {53, "PA Valve Area cm²"}, {75, "PAT msec"}, {76, "TR Jet mmHg"}, {54, "Sm"}, {55, "E'"}, {56, "A'"}, {57, "E/A ratio"}, {58, "Mitral E/A"}, {59, "E wave DT"}, {60, "IVRT"}, {61, "A wave dur"}, {62, "Lateral E’"}, {63, "Lateral A’"}, {64, "Medial E’"}, {65, "Medial A’"}, {66, "Lateral E/E’ ratio"}, {67, "Medial E/E' ratio"}, {68, "S wave"}, {69, "D wave"}, {70, "S/D ratio"}, {71, "Ar velocity"}, {72, "Ar duration"}, {73, "QP:QS"}, {74, "Defect size"}};
// The numbers of the list above, with 79, 80 and 81 added at their places on the page. Numbers 16
// to 18 carry their EF captions in another order: Result16 is EF (S) above and EF (T) here, so a
// stored value has to be read with the caption of its own page.
const QList<QPair<int, const char*>> kSitePage2{{1, "LVEDD 3.5-5.0cm"}, {2, "LVESD 2.0-3.5cm"}, {3, "LVEDV 43-125cc"}, {4, "LVESV 8-43cc"}, {5, "IVS (D) 0.7-1.1cm"}, {6, "IVS (S) 1.1-1.4cm"}, {7, "LVPW(D) 0.7-1.1cm"}, {8, "LVPW(S) 1.1-1.4cm"}, {9, "MV Annulus 1.8-3.1 cm"}, {10, "TV Annulus 1.3-2.8 cm"}, {11, "RVOT 2.5-2.9cm"}, {12, "P.E"}, {13, "HR bpm"}, {14, "SV 30-65 (cc)"}, {15, "CO 4-8L/min"}, {16, "EF (T) 55-77%"}, {17, "EF (C) 55-77%"}, {18, "EF (S) 55-77%"}, {19, "FS 28-41%"}, {20, "EPSS <1.0cm"}, {21, "WMSI"}, {22, "LV Mass M(<135)"}, {23, "index g/BSA F(<95)"}, {77, "LV Mass grams"}, {78, "RWT"}, {81, "LAVI <32ml/m²"}, {24, "LA (A-P) 3.0-3.5cm"}, {25, "LA (S-I) 4.0-5.0cm"}, {26, "LA (R-L) 3.0-3.5cm"}, {27, "RA (S-I) 4.0-5.0cm"}, {28, "RA (R-L) 3.0-3.5cm"}, {29, "RV (R-L) 2.2-3.5cm"}, {30, "AORTA 3.0-3.5cm"}, {31, "LVOT 2.0-3.0cm"}, {32, "AV Op >1.5 cm"}, {33, "MPA 3.0-3.5cm"}, {34, "IVC <1.7cm"}, {35, "Collapsibility >50%"}, {36, "MV VMAX m/s"}, {37, "MV Peak Gradient mmHg"}, {38, "MV Valve Area cm²"}, {39, "TV VMAX m/s"}, {40, "TV Peak Gradient mmHg"}, {41, "TV Valve Area cm²"}, {42, "LVOT VMAX m/s"}, {43, "LVOT Peak Gradient mmHg"}, {44, "LVOT Valve Area cm²"}, {45, "AV VMAX m/s"}, {46, "AV Peak Gradient mmHg"}, {47, "AV Valve Area cm²"}, {48, "RVOT VMAX m/s"}, {49, "RVOT Peak Gradient mmHg"}, {50, "RVOT Valve Area cm²"}, {51, "PA VMAX m/s"}, {52, "PA Peak Gradient mmHg"}, {53, "PA Valve Area cm²"}, {75, "PAT msec"}, {76, "TR Jet mmHg"}, {54, "Sm"}, {55, "E'"}, {56, "A'"}, {57, "E/A ratio"}, {79, "TAPSE >1.6cm"}, {80, "RV FAC RV FAC"}, {58, "Mitral E/A"}, {59, "E wave DT"}, {60, "IVRT"}, {61, "A wave dur"}, {62, "Lateral E’"}, {63, "Lateral A’"}, {64, "Medial E’"}, {65, "Medial A’"}, {66, "Lateral E/E’ ratio"}, {67, "Medial E/E' ratio"}, {68, "S wave"}, {69, "D wave"}, {70, "S/D ratio"}, {71, "Ar velocity"}, {72, "Ar duration"}, {73, "QP:QS"}, {74, "Defect size"}};

// The dobutamine stress echo 2-D page.
const QList<QPair<int, const char*>> kDobutamine2D{{1, "LVEDD (<50mm)"}, {2, "LVESD mm"}, {3, "IVS (D) (8 - 11mm)"}, {4, "IVS (S) mm"}, {5, "LVPW (D) (8 - 11mm)"}, {6, "LVPW (S) mm"}, {7, "MV ANNU (<25mm)"}, {8, "TV ANNU (30mm)"}, {9, "LVOT mm"}, {10, "LV Mass-I Gm/m²(F<95,M<115)"}, {11, "RWT (<0.45)"}, {12, "LVEDV (56-104cc)"}, {13, "LVESV (19-49cc)"}, {14, "SV cc"}, {15, "CO (L/min)"}, {16, "EF M mode (>55%)"}, {17, "EF Simpson (55%)"}, {18, "FS (>30%)"}, {19, "Vcf (1.0)"}, {20, "EPSS (<10mm)"}, {21, "Heart Rate Beats/min"}, {22, "LVET msec."}, {23, "RV FAC (32-60%)"}, {24, "TAPSE (15mm)"}, {25, "LA (A-P) (30-35mm)"}, {26, "LA Vol. Index (<28cc/m²)"}, {27, "RA (R-L) (30-45mm)"}, {28, "RV (R-L) (22-40mm)"}, {29, "RVFW (D) (<5mm)"}, {30, "RVOT (cm) 25-29mm"}, {31, "MPA 30mm"}, {32, "Aortic Root (30 - 35mm)"}, {33, "Sinotubular Junction"}, {34, "AO Op (30 - 35mm)"}, {35, "Ascending Ao (30 - 35mm)"}, {36, "IVC: Exp/insp (15 - 25mm)"}, {37, "Pericardium"}, {38, "Effusion"}};

// A page value's box, taking at most limit characters.
Binding limited(const QString& caption, const QString& column, int limit)
{
    // The limit is set on the finished binding, so it belongs to the page box alone; pageMembers
    // calls Binding::member directly and sets none.
    Binding value = Binding::member(caption, column);
    value.maxLength = limit;
    return value;
}

// A page of numbered results, each box taking at most ten characters.
PageDeclaration numberedPage(const QString& button, const QString& caption, const QList<QPair<int, const char*>>& values)
{
    PageDeclaration page{button, caption, {}};
    // The entry {39, "EF 3D (55%)"} becomes a box with that caption on the column Result39. The
    // captions are decoded as UTF-8 because some hold signs such as ² and ’, which Latin-1
    // decoding would garble.
    for (const auto& [number, label] : values)
        page.values << limited(QString::fromUtf8(label), QStringLiteral("Result%1").arg(number), 10);
    return page;
}

} // namespace

// A lambda makes the page because one box has to change after numberedPage has given them all the
// limit of ten. That box is found by its column, not its position, so the table can be reordered
// without touching this code.
const PageDeclaration& dimensionPage()
{
    static const PageDeclaration page = [] {
        PageDeclaration p = numberedPage(QStringLiteral("cmdNext"), QStringLiteral("Form &1"), kDimensions);
        // The effusion takes a longer text.
        for (Binding& value : p.values)
            if (value.column == QLatin1String("Result38"))
                value.maxLength = 50;
        return p;
    }();
    return page;
}

// The 40 valve boxes come first and the 27 further values after them. dobutamineDopplerPage relies
// on this order when it skips the first 40.
const PageDeclaration& dopplerPage()
{
    static const PageDeclaration page = [] {
        PageDeclaration p{QStringLiteral("cmdForm2"), QStringLiteral("Form &2"), {}};
        // The first 40 names must stay four runs of ten in the order of the valves below;
        // otherwise a caption would stand over another valve's column.
        const QStringList names = dopplerNames();
        const QStringList valves{QStringLiteral("MITRAL"), QStringLiteral("TRICUSPID"), QStringLiteral("AORTIC"), QStringLiteral("PULMONIC")};
        // i / 10 picks the valve and i % 10 the row. For i = 12 that is valve 1 and row 2, so the
        // caption "TRICUSPID Peak Gradient (mmHg)" goes with names[12], which is Tricuspid3.
        for (int i = 0; i < 40; ++i) {
            // Valve boxes take 25 characters; the mitral ones are typed in capitals.
            Binding value = limited(valves[i / 10] + QStringLiteral(" ") + kValveRows[i % 10], names[i], 25);
            // True for i from 0 to 9 only, so it depends on the mitral valve standing first in
            // both lists.
            value.upperCase = i < 10;
            p.values << value;
        }
        // These values carry their column name with them, so their order may differ from
        // dopplerNames, where Value22 to Value26 come last. Trimming takes off the blanks that pad
        // some labels: "            E/Em = " becomes "E/Em =".
        for (const auto& [name, label] : kDopplerValues)
            p.values << limited(QString::fromUtf8(label).trimmed(), QString::fromLatin1(name), 10);
        return p;
    }();
    return page;
}

// Both pages are built on the first call, whichever is asked for, and they share button and
// caption. The flag has to agree with the list echoList chooses: the page for true shows Result79
// to Result81, and only the XvrdQ41 list writes those.
const PageDeclaration& sitePage(bool doctorQ41)
{
    static const PageDeclaration first = numberedPage(QStringLiteral("cmdNext"), QStringLiteral("Form &1"), kSitePage1);
    static const PageDeclaration second = numberedPage(QStringLiteral("cmdNext"), QStringLiteral("Form &1"), kSitePage2);
    return doctorQ41 ? second : first;
}

const PageDeclaration& dobutamineDimensionPage()
{
    static const PageDeclaration page = numberedPage(QStringLiteral("cmdNext"), QStringLiteral("Form &1"), kDobutamine2D);
    return page;
}

const PageDeclaration& dobutamineDopplerPage()
{
    static const PageDeclaration page = [] {
        // A copy, so the shared Doppler page keeps all its 67 values.
        PageDeclaration p = dopplerPage();
        // Only Value22 to Value26 start with "Value", which leaves 62 values; a new Doppler column
        // named that way would drop out here too. The removal comes before the loop, so the five
        // do not get into enterKeeps, which receives the 22 columns from MEDT to PASP.
        p.values.removeIf([](const Binding& value) { return value.column.startsWith(QLatin1String("Value")); });
        // Enter leaves the focus in the boxes below the valve grid.
        for (const Binding& value : p.values.mid(40))
            p.enterKeeps << value.column;
        return p;
    }();
    return page;
}

// Gives 81 + 67 = 148 members, more than a single page shows, so one list covers the columns of
// all the pages above. Caption and column are the same name.
QList<Binding> pageMembers()
{
    QList<Binding> members;
    // A page value numbered above 81 would need this range raised, and the one in the record's
    // columns with it.
    for (const QString& name : resultNames(1, 81) + dopplerNames())
        members << Binding::member(name, name);
    return members;
}

} // namespace cardio::results::echo
