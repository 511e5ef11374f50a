//! Attributes to stack under the ones being tested or timed. Each receives their output.

use proc_macro::{Delimiter, Spacing, TokenStream, TokenTree};
use std::hint::black_box;
use std::io::Write;

/// Prints the item's tokens and a NUL, and drops the item so that it need not type-check.
#[proc_macro_attribute]
pub fn take(_: TokenStream, item: TokenStream) -> TokenStream {
    let mut text = String::new();
    print(item, &mut text);
    print!("{text}\0");
    std::io::stdout().flush().expect("stdout is open");
    TokenStream::new()
}

/// Drops the item unread.
#[proc_macro_attribute]
pub fn discard(_: TokenStream, _: TokenStream) -> TokenStream {
    TokenStream::new()
}

/// The benchmark's baseline: reads every token's text and returns its input.
#[proc_macro_attribute]
pub fn read(_: TokenStream, item: TokenStream) -> TokenStream {
    black_box(text_size(item.clone()));
    item
}

fn text_size(stream: TokenStream) -> usize {
    let mut size = 0;
    for tree in stream {
        size += match tree {
            TokenTree::Group(group) => text_size(group.stream()),
            TokenTree::Ident(ident) => ident.to_string().len(),
            TokenTree::Punct(punct) => punct.as_char().len_utf8(),
            TokenTree::Literal(literal) => literal.to_string().len(),
        };
    }
    size
}

fn print(stream: TokenStream, text: &mut String) {
    for tree in stream {
        match tree {
            TokenTree::Group(group) => {
                let (open, close) = match group.delimiter() {
                    Delimiter::Parenthesis => ("(", ") "),
                    Delimiter::Bracket => ("[", "] "),
                    Delimiter::Brace => ("{", "} "),
                    Delimiter::None => ("$(", ") "),
                };
                text.push(' ');
                text.push_str(open);
                print(group.stream(), text);
                text.push_str(close);
            }
            TokenTree::Punct(punct) if punct.spacing() == Spacing::Joint => {
                text.push(punct.as_char());
            }
            leaf => *text += &format!("{leaf} "),
        }
    }
}
