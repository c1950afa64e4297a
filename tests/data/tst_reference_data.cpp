// The reference tables of "Plexor.mdb" as shipped in data/reference/, and their reader.

#include "store/reference_csv.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>

namespace {

QString referenceDir()
{
    QString root = qEnvironmentVariable("PLEXOR_SOURCE_DIR");
    if (root.isEmpty())
        root = QStringLiteral(PLEXOR_SOURCE_DIR_DEFAULT);
    return root + QStringLiteral("/data/reference");
}

ReferenceTable load(const QString &name)
{
    ReferenceTable table;
    QString error;
    if (!readReferenceCsv(referenceDir() + QLatin1Char('/') + name + QStringLiteral(".csv"), &table, &error))
        qWarning("%s", qPrintable(error));
    return table;
}

int column(const ReferenceTable &table, const QString &name)
{
    return int(table.columns.indexOf(name));
}

// The steel pipe selector's size lists, exactly as it offers them.
const QStringList kApiSizes = {
    " 1/8", " 1/4", " 3/8", " 1/2", " 3/4", " 1", " 1 1/4", " 1 1/2", " 2 3/8", " 2 7/8", " 3 1/2", " 4",
    " 4 1/2", " 5 9/16", " 6 5/8", " 8 5/8", " 10 3/4", " 12 3/4", " 14", " 16", " 18", " 20", " 22", " 24",
    " 26", " 28", " 30", " 32", " 34", " 36", " 38", " 40", " 42", " 44", " 46", " 48", " 52", " 56", " 60",
    " 64", " 68", " 72", " 76", " 80"};
const QStringList kAstmSizes = {
    "1/8", "1/4", "3/8", "1/2", "3/4", "1", "1 1/4", "1 1/2", "2", "2 1/2", "3", "3 1/2", "4", "5", "6", "8",
    "10", "12", "14", "16", "18", "20", "22", "24", "26", "28", "30", "34", "36", "42", "48"};
const QStringList kPeSizes = {
    "1/2", "3/4", "1", "1 1/4", "1 1/2", "2", "3", "4", "5", "6", "8", "10", "12", "14", "16", "18", "20",
    "21.5", "22", "24", "26", "28", "30", "32", "34", "36", "42", "48", "54"};

} // namespace

class TestReferenceData : public QObject
{
    Q_OBJECT

private:
    QString writeFile(const QString &name, const QByteArray &content)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return QString();
        file.write(content);
        return path;
    }

    QTemporaryDir m_dir;

private slots:
    void everyFileReads_data()
    {
        QTest::addColumn<QString>("path");
        const QFileInfoList files = QDir(referenceDir()).entryInfoList({QStringLiteral("*.csv")}, QDir::Files, QDir::Name);
        QVERIFY2(files.size() >= 15, qPrintable(referenceDir()));
        for (const QFileInfo &info : files)
            QTest::newRow(qPrintable(info.fileName())) << info.absoluteFilePath();
    }
    void everyFileReads()
    {
        QFETCH(QString, path);
        ReferenceTable table;
        QString error;
        QVERIFY2(readReferenceCsv(path, &table, &error), qPrintable(error));
        QCOMPARE(table.name, QFileInfo(path).completeBaseName());
        QVERIFY(!table.source.isEmpty());
        // User tables ship empty; reference tables ship rows.
        QCOMPARE(table.rows.isEmpty(), table.userTable);
    }

    // Column names as the viewers, the selector, the PE pickers and the gas picker read them.
    void columns_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("columns");
        const QStringList grades = {"X42", "X46", "X52", "X56", "X60", "X65", "X70", "X80"};
        const QStringList pipe = {"Nominal_Size", "Wall", "Weight", "Outside_Diameter", "Wall_Thickness",
                                  "Plain_End_Weight", "Inside_Diameter"};
        QTest::newRow("API6a") << "API6a" << pipe + QStringList{"Grade_A25", "Grade_A_Std", "Grade_B_Std"};
        QTest::newRow("API6b") << "API6b" << pipe + QStringList{"Type", "Grade_A25", "Grade_A", "Grade_B"} + grades;
        QTest::newRow("API") << "API" << pipe + QStringList{"Grade_A_Std", "Grade_A_Alt", "Grade_B_Std", "Grade_B_Alt"} + grades;
        QTest::newRow("API5LE") << "API5LE" << QStringList{"Nominal_Size", "OD_in", "Tol_in", "OD_mm", "Tol_mm", "SDR",
                                                           "WT_in", "TolWT_in", "WT_mm", "TolWT_mm"};
        QTest::newRow("ASTM") << "ASTM" << QStringList{"NPS", "Schedule", "Outside_Diameter", "Inside_Diameter",
                                                       "Wall_Thickness", "Weight"};
        QTest::newRow("Fluid_Properties") << "Fluid_Properties" << QStringList{
            "Type", "Long Name", "Name 1", "Name 2", "Formula", "MW", "Tc", "Pc", "Dc", "W-fact", "X-LRS", "Y-LRS",
            "Vap1", "Vap2", "Vap3", "Vap4", "Den1", "Den2", "Den3", "Den4", "AN", "BB", "A0", "A1", "A2", "A3", "CV",
            "Bi", "Fi", "ParaC", "LFL", "UFL", "DipM", "Pola", "dHform", "dGform", "W-NBS"};
        const QStringList fiberGlass = {"Nominal_Size", "Outside_Diameter", "Wall_Thickness", "Pipe_Weight", "Series"};
        QTest::newRow("FiberGlass_A") << "FiberGlass_A" << fiberGlass;
        QTest::newRow("FiberGlass_B") << "FiberGlass_B" << fiberGlass;
        QTest::newRow("FiberGlass_C") << "FiberGlass_C" << fiberGlass;
        QTest::newRow("FiberGlass_D") << "FiberGlass_D" << QStringList{"Nominal_Size", "Inner_Diameter", "Outer_Diameter",
                                                                       "Wall_Thickness", "Pipe_Weight", "Series"};
        QTest::newRow("Custom_Pipes") << "Custom_Pipes" << QStringList{"ID", "Nominal_Pipe_Size", "Outside_Diameter",
            "Inside_Diameter", "Wall_Thickness", "SMYS", "Weight", "Manufacturer", "Additional_Info"};
        QTest::newRow("Applications") << "Applications" << QStringList{"ID", "App_Name", "App_Path"};
        QTest::newRow("Documents") << "Documents" << QStringList{"ID", "Document_Name", "Document_Path"};
        QTest::newRow("PE_HDB") << "PE_HDB" << QStringList{"PE_Material", "Temperature_F", "HDB"};
        QTest::newRow("Gas_Flow_Constant") << "Gas_Flow_Constant" << QStringList{"Gas_Or_Vapor", "Mol_Wt", "Cp_Cv"};
    }
    void columns()
    {
        QFETCH(QString, table);
        QFETCH(QStringList, columns);
        QCOMPARE(load(table).columns, columns);
    }

    // The selector matches Nominal_Size / NPS as text: a size without rows offers no wall.
    void selectorSizesHaveRows_data()
    {
        QTest::addColumn<QStringList>("tables");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("size");
        for (const QString &size : kApiSizes)
            QTest::addRow("API '%s'", qPrintable(size)) << QStringList{"API", "API6a", "API6b"} << "Nominal_Size" << size;
        for (const QString &size : kAstmSizes)
            QTest::addRow("ASTM '%s'", qPrintable(size)) << QStringList{"ASTM"} << "NPS" << size;
        for (const QString &size : kPeSizes)
            QTest::addRow("API5LE '%s'", qPrintable(size)) << QStringList{"API5LE"} << "Nominal_Size" << size;
    }
    void selectorSizesHaveRows()
    {
        QFETCH(QStringList, tables);
        QFETCH(QString, key);
        QFETCH(QString, size);
        int found = 0;
        for (const QString &name : tables) {
            const ReferenceTable table = load(name);
            const int k = column(table, key);
            QVERIFY(k >= 0);
            for (const QVariantList &row : table.rows)
                if (row.at(k).toString() == size)
                    ++found;
        }
        QVERIFY2(found > 0, qPrintable(size));
    }

    // What the selector's opening shows: the first wall of " 1/8" and the two ASTM walls of "1/8".
    void firstSmallSizeWalls()
    {
        const ReferenceTable api6a = load("API6a");
        QVERIFY(!api6a.rows.isEmpty());
        QCOMPARE(api6a.rows.first().at(column(api6a, "Nominal_Size")).toString(), QString(" 1/8"));
        QCOMPARE(api6a.rows.first().at(column(api6a, "Wall_Thickness")).toDouble(), 0.068);
        const ReferenceTable astm = load("ASTM");
        QList<double> walls;
        for (const QVariantList &row : astm.rows)
            if (row.at(column(astm, "NPS")).toString() == QLatin1String("1/8"))
                walls.append(row.at(column(astm, "Wall_Thickness")).toDouble());
        QCOMPARE(walls, (QList<double>{0.068, 0.095}));
    }

    // Inside diameter = OD - 2 wall and plain-end weight = 10.69 (D - t) t, as the standards print them.
    void steelDimensionsConsistent_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("weight");
        QTest::newRow("API6a") << "API6a" << "Plain_End_Weight";
        QTest::newRow("API6b") << "API6b" << "Plain_End_Weight";
        QTest::newRow("API") << "API" << "Plain_End_Weight";
        QTest::newRow("ASTM") << "ASTM" << "Weight";
    }
    void steelDimensionsConsistent()
    {
        QFETCH(QString, table);
        QFETCH(QString, weight);
        const ReferenceTable t = load(table);
        QVERIFY(!t.rows.isEmpty());
        const int od = column(t, "Outside_Diameter"), wt = column(t, "Wall_Thickness");
        const int id = column(t, "Inside_Diameter"), w = column(t, weight);
        for (const QVariantList &row : t.rows) {
            const double D = row.at(od).toDouble(), th = row.at(wt).toDouble();
            const QString where = QStringLiteral("%1 x %2").arg(D).arg(th);
            QVERIFY2(th > 0 && th < D / 2, qPrintable(where));
            QVERIFY2(std::abs(row.at(id).toDouble() - (D - 2 * th)) <= 0.0005, qPrintable(where));
            QVERIFY2(std::abs(row.at(w).toDouble() - 10.69 * (D - th) * th) <= 0.005 + 1e-9, qPrintable(where));
        }
    }

    // Rows checked line by line against printed tables: API 5L (43rd ed., 2004) Table 6B for
    // 2 3/8 (wall, plain-end weight, inside diameter), and the ASME B36.10 standard and heavier
    // walls as reproduced in Ill. Admin. Code tit. 35, pt. 604, subpt. O, Table A (diameters, wall).
    void publishedSamples_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("size");
        QTest::addColumn<double>("od");
        QTest::addColumn<double>("wall");
        QTest::addColumn<double>("inside");
        QTest::addColumn<double>("weight"); // negative: not checked
        const double api6b[][3] = {{0.083, 2.03, 2.209}, {0.109, 2.64, 2.157}, {0.125, 3.01, 2.125}, {0.141, 3.37, 2.093},
                                   {0.154, 3.66, 2.067}, {0.172, 4.05, 2.031}, {0.188, 4.40, 1.999}, {0.218, 5.03, 1.939},
                                   {0.250, 5.68, 1.875}, {0.281, 6.29, 1.813}, {0.436, 9.04, 1.503}};
        for (const auto &r : api6b)
            QTest::addRow("API6b 2 3/8 x %.3f", r[0]) << "API6b" << "Nominal_Size" << " 2 3/8" << 2.375 << r[0] << r[2] << r[1];
        const struct { const char *nps; double od, inside, wall; } astm[] = {
            {"6", 6.625, 6.065, 0.280},   {"8", 8.625, 7.981, 0.322},   {"10", 10.750, 10.020, 0.365},
            {"12", 12.750, 12.000, 0.375}, {"14", 14.000, 13.250, 0.375}, {"16", 16.000, 15.250, 0.375},
            {"18", 18.000, 17.250, 0.375}, {"20", 20.000, 19.250, 0.375}, {"22", 22.000, 21.000, 0.500},
            {"24", 24.000, 23.000, 0.500}, {"26", 26.000, 25.000, 0.500}, {"28", 28.000, 27.000, 0.500},
            {"30", 30.000, 29.000, 0.500}, {"34", 34.000, 33.000, 0.500}, {"36", 36.000, 35.000, 0.500}};
        for (const auto &r : astm)
            QTest::addRow("ASTM %s x %.3f", r.nps, r.wall) << "ASTM" << "NPS" << r.nps << r.od << r.wall << r.inside << -1.0;
    }
    void publishedSamples()
    {
        QFETCH(QString, table);
        QFETCH(QString, key);
        QFETCH(QString, size);
        QFETCH(double, od);
        QFETCH(double, wall);
        QFETCH(double, inside);
        QFETCH(double, weight);
        const ReferenceTable t = load(table);
        const int k = column(t, key), d = column(t, "Outside_Diameter"), w = column(t, "Wall_Thickness");
        const int i = column(t, "Inside_Diameter"), pe = column(t, table == "ASTM" ? "Weight" : "Plain_End_Weight");
        int found = 0;
        for (const QVariantList &row : t.rows) {
            if (row.at(k).toString() != size || std::abs(row.at(w).toDouble() - wall) > 1e-9)
                continue;
            ++found;
            QCOMPARE(row.at(d).toDouble(), od);
            QVERIFY(std::abs(row.at(i).toDouble() - inside) < 1e-9);
            if (weight >= 0)
                QVERIFY(std::abs(row.at(pe).toDouble() - weight) < 1e-9);
        }
        QCOMPARE(found, 1);
    }

    // A size lists each wall once, so a wall pick finds exactly one inside diameter.
    void wallsUniquePerSize_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("key");
        QTest::newRow("API6a") << "API6a" << "Nominal_Size";
        QTest::newRow("API6b") << "API6b" << "Nominal_Size";
        QTest::newRow("API") << "API" << "Nominal_Size";
        QTest::newRow("ASTM") << "ASTM" << "NPS";
        QTest::newRow("API5LE") << "API5LE" << "Nominal_Size";
    }
    void wallsUniquePerSize()
    {
        QFETCH(QString, table);
        QFETCH(QString, key);
        const ReferenceTable t = load(table);
        const int k = column(t, key);
        int wt = column(t, "Wall_Thickness");
        if (wt < 0)
            wt = column(t, "WT_in");
        QSet<QString> seen;
        for (const QVariantList &row : t.rows) {
            const QString pair = row.at(k).toString() + QLatin1Char('|') + QString::number(row.at(wt).toDouble(), 'f', 3);
            QVERIFY2(!seen.contains(pair), qPrintable(pair));
            seen.insert(pair);
        }
    }

    void peWallFromSdr()
    {
        const ReferenceTable t = load("API5LE");
        const int od = column(t, "OD_in"), sdr = column(t, "SDR"), wt = column(t, "WT_in");
        const int odMm = column(t, "OD_mm"), wtMm = column(t, "WT_mm");
        for (const QVariantList &row : t.rows) {
            const double wall = row.at(wt).toDouble();
            QVERIFY(std::abs(wall - row.at(od).toDouble() / row.at(sdr).toDouble()) <= 0.0005);
            QVERIFY(wall >= 0.062);
            QVERIFY(std::abs(row.at(odMm).toDouble() - row.at(od).toDouble() * 25.4) <= 0.005 + 1e-9);
            QVERIFY(std::abs(row.at(wtMm).toDouble() - wall * 25.4) <= 0.005 + 1e-9);
        }
    }

    // The HDB lookup matches material text and temperature; 73 F is the designation's own rating.
    void peHdbRows_data()
    {
        QTest::addColumn<QString>("material");
        QTest::addColumn<int>("temperature");
        QTest::addColumn<QVariant>("hdb");
        const QList<QPair<QString, double>> materials = {{"PE 2306", 1250}, {"PE 2406", 1250}, {"PE 3406", 1250}, {"PE 3408", 1600}};
        for (const auto &m : materials)
            for (int temperature : {73, 100, 120, 140})
                QTest::addRow("%s at %d F", qPrintable(m.first), temperature)
                    << m.first << temperature << (temperature == 73 ? QVariant(m.second) : QVariant());
    }
    void peHdbRows()
    {
        QFETCH(QString, material);
        QFETCH(int, temperature);
        QFETCH(QVariant, hdb);
        const ReferenceTable t = load("PE_HDB");
        int matches = 0;
        for (const QVariantList &row : t.rows) {
            if (row.at(0).toString() != material || row.at(1).toLongLong() != temperature)
                continue;
            ++matches;
            QCOMPARE(row.at(2).isNull(), hdb.isNull());
            if (!hdb.isNull())
                QCOMPARE(row.at(2).toDouble(), hdb.toDouble());
        }
        QCOMPARE(matches, 1);
    }

    void gasRows_data()
    {
        QTest::addColumn<QString>("gas");
        const QStringList gases = {
            "Air", "Natural Gas", "Acetylene", "Ammonia", "Argon", "Benzene", "Carbon Disulfide", "Carbon Dioxide",
            "Carbon Monoxide", "Chlorine", "Cyclohexane", "Ethane", "Ethylene", "Helium", "Hexane",
            "Hydrochloric Acide", "Hydrogen", "Hydrogen Sulphide", "Iso-Butane", "Methane", "Methyl Alcohol",
            "Methyl Chloride", "N-Butane", "Nitrogen", "Oxygen", "Pentane", "Propane", "Sulphur Dioxide"};
        QCOMPARE(gases.size(), 28);
        for (const QString &gas : gases)
            QTest::newRow(qPrintable(gas)) << gas;
    }
    void gasRows()
    {
        QFETCH(QString, gas);
        const ReferenceTable t = load("Gas_Flow_Constant");
        int matches = 0;
        for (const QVariantList &row : t.rows) {
            if (row.at(0).toString() != gas)
                continue;
            ++matches;
            QVERIFY(row.at(1).toDouble() > 1.9 && row.at(1).toDouble() < 100.0);
            // Between a heavy vapour and a monatomic gas.
            QVERIFY(row.at(2).toDouble() > 1.0 && row.at(2).toDouble() <= 5.0 / 3.0 + 0.002);
        }
        QCOMPARE(matches, 1);
    }

    // One row per listed gas and nothing else: a duplicate would silently win the lookup.
    void gasTableHoldsOnlyListedGases()
    {
        QCOMPARE(load("Gas_Flow_Constant").rows.size(), 28);
    }

    void naturalGasAsTheReleaseWindowsShowIt()
    {
        const ReferenceTable t = load("Gas_Flow_Constant");
        for (const QVariantList &row : t.rows)
            if (row.at(0).toString() == QLatin1String("Natural Gas")) {
                QCOMPARE(row.at(1).toDouble(), 17.4);
                QCOMPARE(row.at(2).toDouble(), 1.27);
                return;
            }
        QFAIL("no Natural Gas row");
    }

    // ---- Fluid_Properties against its sources

    // Published values, a few compounds per column, copied from the sources (not from the CSV),
    // in the units the source tables carry them; `factor` is the unit conversion the file's
    // comment lines state (a Vc is turned into 1 / Vc in mol/dm3 by the test itself).
    //   Vc: CRC Handbook of Chemistry and Physics, 95th ed. (2014), "Critical Constants of Organic
    //       Compounds", m3/mol; J. F. Mathews, Chem. Rev. 72 (1972) 71, Vc in m3/mol.
    //   Vap1..4: J. McGarry, Ind. Eng. Chem. Process Des. Dev. 22 (1983) 313, Wagner A, B, C, D.
    //   Den1..4: Perry's Chemical Engineers' Handbook, 8th ed. (2008), Table 2-32, eq. 105,
    //       C1 as carried in mol/m3 (factor 1/1000 to kmol/m3), C2, C3 (K), C4.
    //   LFL, UFL: NFPA 497 (2008 ed.), carried as volume fractions (factor 100 to percent).
    //   DipM: Poling et al., The Properties of Gases and Liquids, 5th ed. (2001), Appendix A, debye;
    //       H2S and water: NIST CCCBDB (SRD 101) experimental dipole moments, debye.
    //   dHform, dGform: CRC 95th ed., "Standard Thermodynamic Properties of Chemical Substances",
    //       gas, carried in J/mol (factor 1/1000 to kJ/mol).
    //   A0..A3: Reid, Prausnitz, Poling, The Properties of Gases and Liquids, 4th ed. (1987), Appendix A,
    //       ideal-gas heat capacity CPVAP A, B, C, D, J/(mol K) with T in K, as printed there.
    void fluidPublishedValues_data()
    {
        QTest::addColumn<QString>("compound"); // Name 1
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("published");
        QTest::addColumn<double>("factor");
        struct Row { const char *compound, *column; double published, factor; };
        const Row rows[] = {
            {"C1", "Vap1", -6.00435, 1}, {"C1", "Vap2", 1.1885, 1}, {"C1", "Vap3", -0.834082, 1}, {"C1", "Vap4", -1.22833, 1},
            {"nC7", "Vap1", -7.67468, 1}, {"nC7", "Vap2", 1.37068, 1}, {"nC7", "Vap3", -3.5362, 1}, {"nC7", "Vap4", -3.20243, 1},
            {"H2O", "Vap1", -7.76451, 1}, {"H2O", "Vap2", 1.45838, 1}, {"H2O", "Vap3", -2.7758, 1}, {"H2O", "Vap4", -1.23303, 1},
            {"Ar", "Vap1", -5.90501, 1}, {"Ar", "Vap2", 1.12627, 1}, {"Ar", "Vap3", -0.767869, 1}, {"Ar", "Vap4", -1.62721, 1},
            {"C3", "Den1", 1375.7, 1e-3}, {"C3", "Den2", 0.27453, 1}, {"C3", "Den3", 369.83, 1}, {"C3", "Den4", 0.29359, 1},
            {"nC10", "Den1", 410.84, 1e-3}, {"nC10", "Den2", 0.25175, 1}, {"nC10", "Den3", 617.7, 1}, {"nC10", "Den4", 0.28571, 1},
            {"N2", "Den1", 3209.1, 1e-3}, {"N2", "Den2", 0.2861, 1}, {"N2", "Den3", 126.2, 1}, {"N2", "Den4", 0.2966, 1},
            {"He", "Den1", 7247.5, 1e-3}, {"He", "Den2", 0.41865, 1}, {"He", "Den3", 5.2, 1}, {"He", "Den4", 0.24096, 1},
            {"C1", "LFL", 0.05, 100}, {"C1", "UFL", 0.15, 100}, {"nC9", "LFL", 0.008, 100}, {"nC9", "UFL", 0.029, 100},
            {"C2=", "LFL", 0.027, 100}, {"C2=", "UFL", 0.36, 100}, {"H2", "LFL", 0.04, 100}, {"H2", "UFL", 0.75, 100},
            {"CO", "LFL", 0.125, 100}, {"CO", "UFL", 0.74, 100},
            {"iC4", "DipM", 0.1, 1}, {"C3=", "DipM", 0.4, 1}, {"CO", "DipM", 0.1, 1}, {"nC10", "DipM", 0, 1},
            {"H2S", "DipM", 0.97, 1}, {"H2O", "DipM", 1.85, 1},
            {"C1", "dHform", -74600, 1e-3}, {"nC8", "dHform", -208500, 1e-3}, {"C3=", "dHform", 20000, 1e-3},
            {"CO2", "dHform", -393500, 1e-3}, {"H2O", "dHform", -241800, 1e-3},
            {"C2", "dGform", -32000, 1e-3}, {"BZ", "dGform", 129700, 1e-3}, {"CO", "dGform", -137200, 1e-3},
            {"H2S", "dGform", -33400, 1e-3},
            {"C1", "A0", 19.25, 1}, {"C1", "A1", 5.213e-2, 1}, {"C1", "A2", 1.197e-5, 1}, {"C1", "A3", -1.132e-8, 1},
            {"nC5", "A0", -3.626, 1}, {"nC5", "A1", 0.4873, 1}, {"nC5", "A2", -2.580e-4, 1}, {"nC5", "A3", 5.305e-8, 1},
            {"C3", "A3", 3.215e-8, 1}, {"nC9", "A3", 1.031e-7, 1}, {"BZ", "A0", -33.92, 1}, {"C3=", "A2", -1.160e-4, 1},
            {"N2", "A0", 31.15, 1}, {"N2", "A1", -1.357e-2, 1}, {"N2", "A2", 2.680e-5, 1}, {"N2", "A3", -1.168e-8, 1},
            {"H2S", "A0", 31.94, 1}, {"H2S", "A1", 1.436e-3, 1}, {"H2S", "A2", 2.432e-5, 1},
            {"H2S", "A3", -1.176e-8, 1},
            {"O2", "A1", -3.680e-6, 1}, {"H2", "A2", -1.381e-5, 1}, {"H2O", "A3", -3.596e-9, 1}, {"Ar", "A0", 20.80, 1},
        };
        for (const Row &r : rows)
            QTest::addRow("%s %s", r.column, r.compound) << r.compound << r.column << r.published << r.factor;
    }
    void fluidPublishedValues()
    {
        QFETCH(QString, compound);
        QFETCH(QString, name);
        QFETCH(double, published);
        QFETCH(double, factor);
        const ReferenceTable t = load("Fluid_Properties");
        const int key = column(t, "Name 1"), c = column(t, name);
        QVERIFY(key >= 0 && c >= 0);
        int found = 0;
        for (const QVariantList &row : t.rows) {
            if (row.at(key).toString() != compound)
                continue;
            ++found;
            QVERIFY2(!row.at(c).isNull(), "empty");
            const double expected = published * factor;
            QVERIFY2(std::abs(row.at(c).toDouble() - expected) <= 1e-9 * std::max(1.0, std::abs(expected)),
                     qPrintable(QStringLiteral("%1, published %2").arg(row.at(c).toDouble()).arg(expected)));
        }
        QCOMPARE(found, 1);
    }

    // Dc = 1 / Vc in mol/dm3, rounded to 4 significant digits (Vc in m3/mol, sources as above).
    void fluidCriticalDensity_data()
    {
        QTest::addColumn<QString>("compound");
        QTest::addColumn<double>("vc");
        QTest::newRow("C1 (CRC)") << "C1" << 0.000099;
        QTest::newRow("nC6 (CRC)") << "nC6" << 0.000366;
        QTest::newRow("BZ (CRC)") << "BZ" << 0.000257;
        QTest::newRow("CO2 (Mathews)") << "CO2" << 0.000094;
        QTest::newRow("Ar (Mathews)") << "Ar" << 0.0000749;
    }
    void fluidCriticalDensity()
    {
        QFETCH(QString, compound);
        QFETCH(double, vc);
        const ReferenceTable t = load("Fluid_Properties");
        const int key = column(t, "Name 1"), dc = column(t, "Dc");
        int found = 0;
        for (const QVariantList &row : t.rows) {
            if (row.at(key).toString() != compound)
                continue;
            ++found;
            const double expected = 1.0 / (vc * 1000.0);
            QVERIFY2(std::abs(row.at(dc).toDouble() - expected) <= 6e-4 * expected, qPrintable(row.at(dc).toString()));
        }
        QCOMPARE(found, 1);
    }

    // The equation forms the comment lines state: McGarry's 3-6 Wagner form reduced with his own
    // Tc = 647.35 K and Pc = 221.223 bar gives water's normal boiling point, 373.12 K at 1.01325 bar
    // (IAPWS), within 1 %; Perry's equation 105 gives methane's liquid at its Tc = C3 as C1 / C2; the
    // cubic in T of A0..A3 gives methane's ideal-gas Cp at 298.15 K, 35.69 J/(mol K) in Poling et al.,
    // 5th ed., Appendix A, within 1 % (in cal/(mol K), or with T in degrees Celsius, it would miss).
    void fluidEquationForms()
    {
        const ReferenceTable t = load("Fluid_Properties");
        const int key = column(t, "Name 1");
        auto value = [&](const QString &compound, const QString &name) {
            for (const QVariantList &row : t.rows)
                if (row.at(key).toString() == compound)
                    return row.at(column(t, name)).toDouble();
            return std::nan("");
        };
        const double tr = 373.12 / 647.35, x = 1.0 - tr;
        const double lnPr = (value("H2O", "Vap1") * x + value("H2O", "Vap2") * std::pow(x, 1.5)
                             + value("H2O", "Vap3") * std::pow(x, 3) + value("H2O", "Vap4") * std::pow(x, 6)) / tr;
        QVERIFY2(std::abs(221.223 * std::exp(lnPr) / 1.01325 - 1.0) < 0.01, qPrintable(QString::number(221.223 * std::exp(lnPr))));
        const double c1 = value("C1", "Den1"), c2 = value("C1", "Den2"), c3 = value("C1", "Den3"), c4 = value("C1", "Den4");
        const double atTc = c1 / std::pow(c2, 1.0 + std::pow(1.0 - c3 / c3, c4));
        QVERIFY(std::abs(atTc - c1 / c2) < 1e-9);
        QVERIFY(atTc > 9.0 && atTc < 11.0); // near Dc = 10.10 mol/dm3
        const double k = 298.15;
        const double cp = value("C1", "A0") + k * (value("C1", "A1") + k * (value("C1", "A2") + k * value("C1", "A3")));
        QVERIFY2(std::abs(cp / 35.69 - 1.0) < 0.01, qPrintable(QString::number(cp)));
    }

    // What the README names as empty is empty in every row, and every filled column holds the rows
    // its sources give (no more, no less).
    void fluidColumnsFilled_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("filled");
        for (const char *empty : {"Name 2", "X-LRS", "Y-LRS", "AN", "BB", "CV", "Bi", "Fi", "ParaC", "Pola", "W-NBS"})
            QTest::newRow(empty) << empty << 0;
        const QList<QPair<const char *, int>> filled = {
            {"MW", 24}, {"Tc", 24}, {"Pc", 24}, {"Dc", 24}, {"W-fact", 23}, {"Vap1", 23}, {"Vap2", 23}, {"Vap3", 23},
            {"Vap4", 23}, {"Den1", 23}, {"Den2", 23}, {"Den3", 23}, {"Den4", 23}, {"LFL", 17}, {"UFL", 17},
            {"DipM", 23}, {"dHform", 24}, {"dGform", 9}, {"A0", 24}, {"A1", 22}, {"A2", 22}, {"A3", 22}};
        for (const auto &f : filled)
            QTest::newRow(f.first) << f.first << f.second;
    }
    void fluidColumnsFilled()
    {
        QFETCH(QString, name);
        QFETCH(int, filled);
        const ReferenceTable t = load("Fluid_Properties");
        QCOMPARE(t.rows.size(), 24);
        const int c = column(t, name);
        QVERIFY(c >= 0);
        int count = 0;
        for (const QVariantList &row : t.rows)
            if (!row.at(c).isNull())
                ++count;
        QCOMPARE(count, filled);
    }

    // The cells the comment lines name as having no published value are the empty ones.
    void fluidGapsWhereSourcesHaveNone()
    {
        const ReferenceTable t = load("Fluid_Properties");
        const int key = column(t, "Name 1");
        auto isNull = [&](const QString &compound, const QString &name) {
            for (const QVariantList &row : t.rows)
                if (row.at(key).toString() == compound)
                    return row.at(column(t, name)).isNull();
            return false;
        };
        QVERIFY(isNull("Ar", "W-fact"));
        QVERIFY(isNull("H2S", "Vap1") && isNull("H2S", "Vap4"));
        QVERIFY(isNull("H2O", "Den1") && isNull("H2O", "Den4"));
        QVERIFY(isNull("He", "DipM"));
        for (const char *c : {"He", "Ar"}) // a constant Cp: the appendix prints A only
            QVERIFY2(isNull(c, "A1") && isNull(c, "A2") && isNull(c, "A3"), c);
        for (const char *c : {"nC10", "N2", "CO2", "O2", "H2O", "He", "Ar"})
            QVERIFY2(isNull(c, "LFL") && isNull(c, "UFL"), c);
        for (const char *c : {"iC4", "nC4", "iC5", "nC5", "nC6", "nC7", "nC8", "nC9", "nC10", "C3=", "N2", "H2", "O2", "He", "Ar"})
            QVERIFY2(isNull(c, "dGform"), c);
    }

    // The API 15LE outside-diameter tolerances are empty, as the README says.
    void peOdTolerancesEmpty()
    {
        const ReferenceTable t = load("API5LE");
        QVERIFY(!t.rows.isEmpty());
        for (const QString &name : {QStringLiteral("Tol_in"), QStringLiteral("Tol_mm")}) {
            const int c = column(t, name);
            QVERIFY(c >= 0);
            for (const QVariantList &row : t.rows)
                QVERIFY(row.at(c).isNull());
        }
    }

    // ---- the reader

    void readerAcceptsQuotedText()
    {
        QVERIFY(m_dir.isValid());
        const QString path = writeFile("Quoted.csv",
            "# Source: test table\n"
            "# a comment, with a comma\n"
            "Long Name:TEXT,W-fact:REAL,Count:INTEGER,a:b:TEXT\n"
            "\" 2 3/8\",0.5,7,plain\n"
            "\"a, b\",-1.25e-3,-3,\"say \"\"hi\"\"\"\n"
            ",,,\"\"\n"
            "\"two\nlines\",1,2,x\n");
        ReferenceTable t;
        QString error;
        QVERIFY2(readReferenceCsv(path, &t, &error), qPrintable(error));
        QCOMPARE(t.name, QString("Quoted"));
        QCOMPARE(t.source, QString("test table"));
        QVERIFY(!t.userTable);
        QCOMPARE(t.columns, (QStringList{"Long Name", "W-fact", "Count", "a:b"}));
        QCOMPARE(t.types, (QStringList{"TEXT", "REAL", "INTEGER", "TEXT"}));
        QCOMPARE(t.rows.size(), 4);
        QCOMPARE(t.rows[0][0], QVariant(QString(" 2 3/8")));
        QCOMPARE(t.rows[0][1].typeId(), QMetaType::Double);
        QCOMPARE(t.rows[0][2].typeId(), QMetaType::LongLong);
        QCOMPARE(t.rows[0][2].toLongLong(), 7);
        QCOMPARE(t.rows[1][0].toString(), QString("a, b"));
        QCOMPARE(t.rows[1][1].toDouble(), -0.00125);
        QCOMPARE(t.rows[1][3].toString(), QString("say \"hi\""));
        // Empty is NULL; a quoted empty text is an empty text.
        QVERIFY(t.rows[2][0].isNull());
        QVERIFY(t.rows[2][1].isNull());
        QVERIFY(t.rows[2][2].isNull());
        QVERIFY(!t.rows[2][3].isNull());
        QCOMPARE(t.rows[2][3].toString(), QString());
        QCOMPARE(t.rows[3][0].toString(), QString("two\nlines"));
    }

    void readerMarksUserTable()
    {
        const QString path = writeFile("Mine.csv", "# Source: none\r\n# user table\r\nID:INTEGER,Name:TEXT\r\n");
        ReferenceTable t;
        QString error;
        QVERIFY2(readReferenceCsv(path, &t, &error), qPrintable(error));
        QVERIFY(t.userTable);
        QCOMPARE(t.columns, (QStringList{"ID", "Name"}));
        QVERIFY(t.rows.isEmpty());
    }

    // Files are locale-independent: a decimal comma locale must not change what is read.
    void readerIgnoresUserLocale()
    {
        const QLocale saved;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QString path = writeFile("Locale.csv", "# Source: test\nX:REAL\n1.5\n");
        ReferenceTable t;
        QString error;
        const bool ok = readReferenceCsv(path, &t, &error);
        QLocale::setDefault(saved);
        QVERIFY2(ok, qPrintable(error));
        QCOMPARE(t.rows[0][0].toDouble(), 1.5);
    }

    void readerRejectsMalformed_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("line");
        const QByteArray head = "# Source: test\nA:TEXT,B:REAL,C:INTEGER\n";
        QTest::newRow("too few fields") << head + "x,1\n" << 3;
        QTest::newRow("too many fields") << head + "x,1,2\ny,1,2,3\n" << 4;
        QTest::newRow("bad real") << head + "x,1.2.3,2\n" << 3;
        QTest::newRow("decimal comma") << head + "x,\"1,5\",2\n" << 3;
        QTest::newRow("blank around number") << head + "x, 1.5,2\n" << 3;
        QTest::newRow("not finite") << head + "x,inf,2\n" << 3;
        QTest::newRow("fraction in integer") << head + "x,1,2.5\n" << 3;
        QTest::newRow("quote inside field") << head + "x\"y,1,2\n" << 3;
        QTest::newRow("text after quote") << head + "\"x\"y,1,2\n" << 3;
        QTest::newRow("unterminated quote") << head + "ok,1,2\n\"x,1,2\n" << 4;
        QTest::newRow("no source line") << QByteArray("A:TEXT\nx\n") << 1;
        QTest::newRow("empty source") << QByteArray("# Source: \nA:TEXT\nx\n") << 1;
        QTest::newRow("no header") << QByteArray("# Source: test\n# only comments\n") << 3;
        QTest::newRow("unknown type") << QByteArray("# Source: test\nA:NUMBER\n1\n") << 2;
        QTest::newRow("no type") << QByteArray("# Source: test\nA\n1\n") << 2;
        QTest::newRow("twice the same column") << QByteArray("# Source: test\nA:TEXT,A:REAL\nx,1\n") << 2;
    }
    void readerRejectsMalformed()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, line);
        const QString path = writeFile("Bad.csv", content);
        ReferenceTable t;
        t.name = "untouched";
        QString error;
        QVERIFY(!readReferenceCsv(path, &t, &error));
        QVERIFY2(error.contains(QStringLiteral("Bad.csv, line %1:").arg(line)), qPrintable(error));
        QCOMPARE(t.name, QString("untouched"));
    }

    void readerReportsMissingFile()
    {
        ReferenceTable t;
        QString error;
        QVERIFY(!readReferenceCsv(m_dir.filePath("Nowhere.csv"), &t, &error));
        QVERIFY2(error.contains("Nowhere.csv"), qPrintable(error));
    }
};

QTEST_GUILESS_MAIN(TestReferenceData)
#include "tst_reference_data.moc"
