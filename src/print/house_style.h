/*
 * Supplies CSS that is put in front of a layout's own style, and a footer that a layout pulls in
 * as a Mustache partial. The footer is itself a template: club is filled in from the values, while
 * the page number tags pass through filling and are replaced on each page once the number of pages
 * is known.
 */
#pragma once

/// The look that all printouts share. A layout's own style is added to it and wins.
namespace kovelmar::print::house {

// The red class is also used from code: to_html wraps heart and diamond signs in it, so both
// places need the same name.
inline constexpr char style_sheet[] = R"css(
    h1 { font-size: 18pt; font-weight: bold; margin: 0 0 4px 0; }
    h2 { font-size: 12pt; font-weight: bold; margin: 8px 0 3px 0; }
    h3 { font-size: 10pt; font-weight: bold; margin: 0 0 2px 0; }
    p { margin: 0 0 2px 0; }
    table { border-collapse: collapse; }
    th { font-weight: bold; text-align: left; }

    table.list th { padding: 3px 5px; background-color: #e6e6e6; border-bottom: 1px solid #000000; }
    table.list td { padding: 3px 5px; border-bottom: 0.5px solid #b4b4b4; }
    table.grid th { padding: 2px 4px; background-color: #e6e6e6; border: 0.5px solid #505050; }
    table.grid td { padding: 2px 4px; border: 0.5px solid #505050; }
    table.tight th, table.tight td { padding: 1px 3px; }

    .number { text-align: right; white-space: nowrap; }
    .centre { text-align: center; }
    .nowrap { white-space: nowrap; }
    .narrow { font-family: "Arial Narrow", "Liberation Sans Narrow"; }
    .small { font-size: 8pt; }
    .quiet { color: #505050; }
    .red { color: #c00000; }
)css";

/// `{{>footer}}`
inline constexpr char footer[] = R"html(
    <footer><table width="100%" class="small quiet"><tr>
        <td>{{club}}</td><td class="number">Seite <pagenumber> von <pagecount></td>
    </tr></table></footer>
)html";

} // namespace kovelmar::print::house
