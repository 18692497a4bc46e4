/*
 * Expands small templates and compares the result with a short outline. expand parses the text and
 * any other files, runs the Expander and writes the elements out as one string, or gives the
 * message of the mistake instead. Good and bad templates can therefore be checked with the same
 * call. The cases cover expressions, loops and choices, tables, the scope of names, libraries,
 * chance and the places given in messages.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tools/bake/template/Expander.h"

namespace bake {
namespace {

using testing::HasSubstr;

// Walks the tree depth first. A text adds no brackets, so neighbouring texts run together: red, 6,
// dots and 9 come out as red6dots9.
void appendOutline(const std::vector<Element>& elements, std::string& out) {
    for (const Element& element : elements) {
        out += element.text + element.name;
        for (const auto& [name, value] : element.attributes) out += " " + name + "=" + value;
        if (element.isText()) continue;
        out += "(";
        appendOutline(element.children, out);
        out += ")";
    }
}

// The expanded file as "name attribute=value(children)", or the mistake in it.
std::string expand(const std::string& text, const std::map<std::string, std::string>& others = {}) {
    try {
        TemplateFiles files;
        // The key serves as the file's name too, and it matters: files under lib/ are seen without
        // an import, others are not.
        for (const auto& [name, source] : others) files[name] = parseElements({name, name, source});
        std::string outline;
        appendOutline(Expander(files).expandFile(parseElements({"a.art", "a.art", text})), outline);
        return outline;
    } catch (const SourceError& error) {
        return error.what();
    }
}

TEST(Template, WorksOutExpressions) {
    // Some results show a rule. -1 % 3 is 2, so a remainder is not negative here. 1 == '01' holds,
    // so the two compare as numbers. The branch not taken and the right side of a settled "or" are
    // not worked out, or the missing names would be mistakes. len counts words, and angles are in
    // degrees.
    const std::pair<const char*, const char*> cases[] = {
        {"{1 + 2 * -3} {(1 + 2) / 4} {-1 % 3} {10 - 2 - 3}", "-5 0.75 2 5"},
        {"{2 > 1 and not 1 == '01' ? 'a' : 'b'}", "b"},
        {"{0 ? missing / 0 : 1 or missing(2)[5].x}", "1"},
        {"{[4, 5, 6][len('a b')]} {'x{1 + 1}y'}", "6 x2y"},
        {"{sin(30)} {atan2(1, 1)} {pad(7, 3)} {clamp(9, 0, 4)}", "0.5 45 007 4"},
        {"{mix(#000, #fff, .5)} {alpha(#f80, .5)} {spin(#f00, -120)} {hsl(120, 1, .25)}",
         "#808080 #ff880080 #0000ff #008000"},
        {"{lighten(#3DA9FC, 1)} {darken(#3DA9FC, 0)} {darken(#ccc, .5)}", "#ffffff #3da9fc #707070"},
    };
    for (const auto& [expression, result] : cases) EXPECT_EQ(expand(expression), result) << expression;
}

TEST(Template, RepeatsChoosesAndKeepsLeadingZeros) {
    // The range 1..2 and the 07 make three values, paired with x, y and z, and index counts from
    // 0. 07 keeps its zero because it is passed on as written. A range that runs down, 1..0, is
    // empty.
    EXPECT_EQ(expand(R"(<for a="1..2 07" b="x y z">{index}{a}{b};</for><for a="1..0">never</for>)"), "01x;12y;207z;");
    EXPECT_EQ(expand(R"(<for n="1..3"><if test="{n == 1}">a</if><elif test="{n &lt; 3}">b</elif><else>c</else></for>)"),
              "abc");
    // A cell may use an earlier column of its own row: twice is 2 in row 1 and 4 in row 2. The
    // where keeps row 1, and row() fetches the 4 from the other.
    EXPECT_EQ(expand("<table name='t'>\n n words twice\n 1 \"a b\" {n * 2}\n 2 c {n * 2}\n</table>"
                     "<each table='t' where='{n == 1}'>{words}/{twice}/{row(t, 'n', 2).twice}</each>"),
              "a b/2/4");
}

TEST(Template, APartSeesItsCallersNamesButItsChildrenDoNotSeeThePart) {
    // Inside Rig, size is 3, so twice is 6, and hue comes from the caller. The child {size}
    // belongs to the caller and gives 9, not 3. Rig declares no "at", so that goes on a g around
    // the part.
    EXPECT_EQ(expand(R"(<part name="Rig" size="1" twice="{size * 2}">{hue}{twice}<Marks/><children/></part>
                        <let hue="red" size="9"/><part name="Marks">dots</part>
                        <Rig size="3" at="1 2">{size}</Rig>)"),
              "g at=1 2(red6dots9)");
}

TEST(Template, LibraryValuesMayUseEachOtherInAnyOrderAndImportsDrawNothing) {
    // first needs second, which a later library defines: 1 + 1 is 2. The rig file gives its part
    // through the import, but its picture leaves nothing in the outline.
    EXPECT_EQ(expand(R"({first}<import path="rig"/><Fin/>)", {{"lib/a", R"(<let first="{second + 1}"/>)"},
                                                              {"lib/b", R"(<let second="1"/>)"},
                                                              {"rig", R"(<part name="Fin">fin</part><picture/>)"}}),
              "2fin");
}

TEST(Template, APictureDrawsTheSameChanceWhateverComesBeforeIt) {
    const std::string picture = "<part name='P'>{uid} {rand(0, 9)}</part><picture><P/></picture>";
    // Q draws a number before the picture does. If the two shared one sequence, or uid ran on
    // through the file, the picture's text would change.
    EXPECT_THAT(expand("<part name='Q'>{rand()}</part><Q/>" + picture), testing::EndsWith(expand(picture)));
}

TEST(Template, NamesTheLineOfAMistake) {
    const std::pair<const char*, const char*> cases[] = {
        {"\n\n<g x='{nothing}'/>", "a.art:3: there is no value 'nothing'"},
        {"\n<g x='{1 +}'/>", "a.art:2: a value is missing"},
        {"<g>\n</h>", "a.art:2:"},
        {"<part name='P'>\n<g x='{1 / 0}'/></part>\n<P/>", "a.art:3: in this call:\n  a.art:2: division by zero"},
        {"<table name='t'>\na b\n1 2\n3\n</table>", "a.art:4: the row has 1 cells"},
        {"<for a='1 2' b='1'/>", "'b' has 1 values, not 2"},
        {"<part name='P'><P/></part><P/>", "nest without end"},
    };
    for (const auto& [text, mistake] : cases) EXPECT_THAT(expand(text), HasSubstr(mistake));
}

}  // namespace
}  // namespace bake
