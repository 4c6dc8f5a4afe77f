#include "CourseTableCheck.h"
#include "support/Spellings.h"

using namespace quorave;
using namespace quorave::testing;

// Course b's table, row by row: display text, template and the credit with
// the default spellings. Slot 2 has no template but eight stored targets.
class TestCourseB : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void table_data();
    void table();
    void storedTargets_data();
    void storedTargets();
    void shape();
};

void TestCourseB::table_data()
{
    // Letters outside braces are literal and ignore the spellings. Row 5 has a literal nn followed
    // by a placeholder, so nisennensatu gives a credit of 12, and nn=nn would lengthen only the
    // second n sound.
    const TableRow rows[] = {
        {0, u"乾物先生", "ka{nn}bu{tu}se{nn}sei", 13},
        {1, u"大和魂", "yamatodama{si}i", 13},
        {2, u"システムキッチン", "", 14},
        {3, u"ソボロアタック！", "soboroatakku!", 13},
        {4, u"紅白歌合戦", "kouhakuutagasse{nn}", 16},
        {5, u"弐千円札", "nisenne{nn}sa{tu}", 12},
        {6, u"瓶底眼鏡", "bi{nn}zokomegane", 13},
        {7, u"プラスチック饅頭", "purasu{ti}kkuma{nn}{ju}u", 17},
        {8, u"ポロシャツ最高！", "poro{sya}{tu}saikou!", 16},
        {9, u"大根役者", "daikonnyaku{sya}", 14},
        {10, u"立ち入り禁止区域", "ta{ti}iriki{nn}{si}kuiki", 17},
        {11, u"ポツダム宣言", "po{tu}damuse{nn}ge{nn}", 14},
        {12, u"薬用石鹸", "yakuyousekke{nn}", 13},
        {13, u"マルチ商法", "maru{ti}{syo}uhou", 13},
        {14, u"無駄無駄無駄無駄ぁ！", "mudamudamudamuda{la}!", 19},
        {15, u"コンタクトレンズ", "ko{nn}takutore{nn}zu", 14},
        {16, u"ピンポンダッシュ", "pi{nn}po{nn}das{syu}", 12},
        {17, u"爆発刑事", "bakuha{tu}deka", 12},
        {18, u"バブル崩壊", "baburuhoukai", 12},
        {19, u"焼芋仮面", "yakiimokame{nn}", 12},
        {20, u"ベストアルバム", "besutoarubamu", 13},
        {21, u"親父の涙", "oya{ji}nonamida", 13},
        {22, u"幼児虐待", "you{ji}gyakutai", 13},
        {23, u"鯉のぼりボム", "koinoboribomu", 13},
        {24, u"民間人誤射", "mi{nn}ka{nn}{ji}{nn}go{sya}", 14},
        {25, u"カツ丼まみれ", "ka{tu}do{nn}mamire", 13},
        {26, u"洗ってない割烹着", "arattenaikappougi", 17},
        {27, u"眼球タックル", "ga{nn}kyuutakkuru", 14},
        {28, u"三日経った寿司", "mikkatattasu{si}", 14},
        {29, u"3年目の目薬", "3ne{nn}menomegusuri", 16},
        {30, u"酸っぱい体操着", "suppaitaisougi", 14},
        {31, u"夜中に見るお婆ちゃん", "yonakanimiruobaa{tya}{nn}", 20},
        {32, u"雨上がりの運動場", "ameagarinou{nn}dou{jo}u", 18},
        {33, u"涙もろいガキ大将", "namidamoroigakidai{syo}u", 22},
        {34, u"人のいい銀行強盗", "hitonoiigi{nn}kougoutou", 20},
        {35, u"色無しサングラス", "irona{si}sa{nn}gurasu", 16},
        {36, u"ぬるぬるタンバリン", "nurunuruta{nn}bari{nn}", 16},
        {37, u"カスタネット術", "kasutanetto{ju}{tu}", 15},
        {38, u"爆破予告状", "bakuhayokoku{jo}u", 15},
        {39, u"ヘッドバッド・ラブ", "heddobaddo/rabu", 15},
        {40, u"妖怪、溶解、容喙。", "youkai,youkai,youkai.", 21},
        {41, u"Windows & Macintosh", "Windows & Macintosh", 19},
    };
    addTableRows(rows);
}

void TestCourseB::table()
{
    // For slot 2 the helper expects stored targets and for the others none. The credit of 14 in
    // that row belongs to sisutemukittin, the target for the default spellings.
    checkTableRow(courseBTable());
}

// Slot 2: one stored target per combination of the si, ti and nn spellings.
void TestCourseB::storedTargets_data()
{
    QTest::addColumn<QString>("si");
    QTest::addColumn<QString>("ti");
    QTest::addColumn<QString>("nn");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("credit");

    struct Row {
        const char *si, *ti, *nn, *target;
        int credit;
    };
    const Row rows[] = {
        {"si", "ti", "n", "sisutemukittin", 14},     {"si", "ti", "nn", "sisutemukittinn", 15},
        {"si", "chi", "n", "sisutemukicchin", 15},   {"si", "chi", "nn", "sisutemukicchinn", 16},
        {"shi", "ti", "n", "shisutemukittin", 15},   {"shi", "ti", "nn", "shisutemukittinn", 16},
        {"shi", "chi", "n", "shisutemukicchin", 16}, {"shi", "chi", "nn", "shisutemukicchinn", 17},
    };
    for (const Row &row : rows) {
        QTest::addRow("%s %s %s", row.si, row.ti, row.nn)
            << QString::fromLatin1(row.si) << QString::fromLatin1(row.ti) << QString::fromLatin1(row.nn)
            << QString::fromLatin1(row.target) << row.credit;
    }
}

void TestCourseB::storedTargets()
{
    QFETCH(QString, si);
    QFETCH(QString, ti);
    QFETCH(QString, nn);
    QFETCH(QString, target);
    QFETCH(int, credit);

    const Sentence &sentence = courseBTable().slots[2];
    // Makes sure the target below comes from the stored list and not from a template.
    QVERIFY(sentence.stored);
    // All three groups are set explicitly, even where the row uses the default, for example si=shi
    // ti=chi nn=n.
    const QString composed =
        composeTarget(sentence, spellingsFrom(QStringLiteral("si=%1 ti=%2 nn=%3").arg(si, ti, nn)));
    QCOMPARE(composed, target);
    QCOMPARE(creditOf(composed), credit);

    // Groups outside the three never change the choice.
    const QString others = QStringLiteral(" tu=tsu ji=zi sya=sya syu=syu syo=syo tya=cha la=xa ju=jyu jo=zyo");
    // The extra pairs begin with a space, which keeps the first of them apart from the nn pair;
    // joined directly, nn=n and tu=tsu would run together.
    QCOMPARE(composeTarget(sentence, spellingsFrom(QStringLiteral("si=%1 ti=%2 nn=%3").arg(si, ti, nn) + others)),
             target);
}

void TestCourseB::shape()
{
    checkTableShape(Course::B, 42, 20);
    // Eight stored targets match the eight rows of storedTargets_data, so an added target fails
    // here until it is covered there.
    QCOMPARE(courseBTable().slots[2].stored->targets.size(), std::size_t(8));
}

QTEST_GUILESS_MAIN(TestCourseB)
#include "tst_course_b.moc"
