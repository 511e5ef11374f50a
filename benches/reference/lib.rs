//! For scale in the benchmark: the least that a macro built on syn and quote does.

use proc_macro::TokenStream;
use quote::ToTokens;
use syn::visit_mut::VisitMut;

struct Walk;

impl VisitMut for Walk {}

#[proc_macro_attribute]
pub fn round_trip(_: TokenStream, item: TokenStream) -> TokenStream {
    let mut item = syn::parse_macro_input!(item as syn::Item);
    Walk.visit_item_mut(&mut item);
    item.into_token_stream().into()
}
