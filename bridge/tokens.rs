//! The compiler's token trees to and from the flat tokens of the C interface.
//!
//! Cargo compiles this unoptimised, so the loops do little for each token. They do not recurse,
//! because groups nest as deeply as the user likes.

use crate::ffi::{self, Token};
use proc_macro::{Delimiter, Group, Ident, Punct, Spacing, Span, TokenStream, TokenTree};
use std::fmt::Write;
use std::{mem, str};

#[derive(Default)]
pub struct Flat {
    pub tokens: Vec<Token>,
    pub text: String,
}

enum Input {
    Tree(TokenTree),
    /// A closing delimiter, or the call site.
    Position(Span),
}

/// Every token that has been read, by its number. Tokens are handles that cannot all be made anew,
/// so the output refers to these wherever it can.
pub struct Inputs(Vec<Input>);

impl Inputs {
    pub fn new() -> Self {
        Inputs(vec![Input::Position(Span::call_site())])
    }

    pub fn read(&mut self, stream: TokenStream) -> Flat {
        let Flat {
            mut tokens,
            mut text,
        } = Flat::default();
        let mut trees = stream.into_iter();
        let mut outer = Vec::new();
        let mut number = self.0.len() as u32;
        let mut text_offset = 0;
        loop {
            let (mut delimiter, mut joint) = (0, false);
            let (kind, input) = if let Some(tree) = trees.next() {
                let kind = match &tree {
                    TokenTree::Ident(ident) => {
                        let _ = write!(text, "{ident}");
                        ffi::IDENT
                    }
                    TokenTree::Punct(punct) => {
                        text.push(punct.as_char());
                        joint = matches!(punct.spacing(), Spacing::Joint);
                        ffi::PUNCT
                    }
                    TokenTree::Literal(literal) => {
                        let _ = write!(text, "{literal}");
                        ffi::LITERAL
                    }
                    TokenTree::Group(group) => {
                        delimiter = delimiter_code(group.delimiter());
                        let rest = mem::replace(&mut trees, group.stream().into_iter());
                        outer.push((rest, delimiter, group.span_close()));
                        ffi::OPEN
                    }
                };
                (kind, Input::Tree(tree))
            } else if let Some((rest, closed, span)) = outer.pop() {
                (trees, delimiter) = (rest, closed);
                (ffi::CLOSE, Input::Position(span))
            } else {
                return Flat { tokens, text };
            };
            let text_end = text.len() as u32;
            tokens.push(Token {
                kind,
                delimiter,
                joint,
                whole_group: false,
                span: number,
                text_offset,
                text_size: text_end - text_offset,
            });
            self.0.push(input);
            number += 1;
            text_offset = text_end;
        }
    }

    pub fn write(&self, tokens: &[Token], text: &[u8], item: &TokenStream) -> TokenStream {
        let inputs = self.0.as_slice();
        let mut output = TokenStream::new();
        let mut trees = Vec::new();
        let mut outer = Vec::new();
        for token in tokens {
            let input = &inputs[token.span as usize];
            match (token.kind, input) {
                (ffi::INPUT_TREE, Input::Tree(tree)) => trees.push(tree.clone()),
                (ffi::ITEM_STREAM, _) => {
                    output.extend(mem::take(&mut trees));
                    output.extend([item.clone()]);
                }
                (ffi::OPEN, _) => outer.push((mem::take(&mut trees), span_for(token, input))),
                (ffi::CLOSE, _) => {
                    let (before, span) = outer.pop().expect("the library's groups are balanced");
                    let contents = TokenStream::from_iter(mem::replace(&mut trees, before));
                    let mut group = Group::new(DELIMITERS[token.delimiter as usize], contents);
                    group.set_span(span);
                    trees.push(TokenTree::Group(group));
                }
                _ => trees.push(new_leaf(token, text, span_for(token, input))),
            }
        }
        output.extend(trees);
        output
    }
}

const DELIMITERS: [Delimiter; 4] = [
    Delimiter::Parenthesis,
    Delimiter::Bracket,
    Delimiter::Brace,
    Delimiter::None,
];

fn delimiter_code(delimiter: Delimiter) -> u8 {
    match delimiter {
        Delimiter::Parenthesis => 0,
        Delimiter::Bracket => 1,
        Delimiter::Brace => 2,
        Delimiter::None => 3,
    }
}

fn span_for(token: &Token, input: &Input) -> Span {
    match input {
        Input::Tree(TokenTree::Group(group)) if !token.whole_group => group.span_open(),
        Input::Tree(tree) => tree.span(),
        Input::Position(span) => *span,
    }
}

fn new_leaf(token: &Token, text: &[u8], span: Span) -> TokenTree {
    let text = &text[token.text_offset as usize..][..token.text_size as usize];
    let text = str::from_utf8(text).expect("the library writes UTF-8");
    let mut leaf = match token.kind {
        ffi::IDENT => TokenTree::Ident(match text.strip_prefix("r#") {
            Some(name) => Ident::new_raw(name, span),
            None => Ident::new(text, span),
        }),
        ffi::PUNCT => {
            let spacing = if token.joint {
                Spacing::Joint
            } else {
                Spacing::Alone
            };
            TokenTree::Punct(Punct::new(char::from(text.as_bytes()[0]), spacing))
        }
        _ => TokenTree::Literal(text.parse().expect("the library writes valid literals")),
    };
    leaf.set_span(span);
    leaf
}
