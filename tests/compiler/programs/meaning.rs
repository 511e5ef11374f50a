//! Prints one line for each case. The lines must be the same in the async and the blocking build.
#![deny(warnings)]

use ambimode::{ambimode, async_impl, must_be_sync, sync_impl};
use std::borrow::Cow;
use std::fmt::Debug;

#[async_impl]
fn finish<T>(future: impl Future<Output = T>) -> T {
    let mut context = std::task::Context::from_waker(std::task::Waker::noop());
    match std::pin::pin!(future).poll(&mut context) {
        std::task::Poll::Ready(value) => value,
        std::task::Poll::Pending => unreachable!(),
    }
}

#[sync_impl]
fn finish<T>(value: T) -> T {
    value
}

fn show(value: impl Debug) {
    println!("{value:?}");
}

#[ambimode]
async fn ready<T>(value: T) -> T {
    value
}

#[derive(Debug, PartialEq)]
struct Point {
    x: i32,
}

struct Holder {
    function: fn(i32) -> i32,
}

#[ambimode]
async fn precedence(a: i32, b: i32) {
    show(async { a + b }.await * 2);
    show(a - async { a - b }.await);
    show(-async { a + b }.await);
    show(async { -a }.await.pow(2));
    show(async { a as i64 }.await < 9);
    show(async { 1 + a as u8 }.await << 2);
    show(async { a < b }.await == true);
    show(async { a..b }.await.len());
    show(async { |x: i32| x + a }.await(1));
    let holder = Holder { function: |x| x * 3 };
    show(async { holder.function }.await(a));
}

#[ambimode]
async fn position(a: i32) -> i32 {
    show(match a {
        0 => 0,
        _ => async { show("arm"); a }.await - 1,
    });
    if async { Point { x: a } }.await == (Point { x: 2 }) {
        show("struct");
    }
    let Some(b) = match a { 0 => ready(None), _ => ready(Some(a)) }.await else { return 0 };
    let true = async { a > 0 && b > 0 }.await else { return 1 };
    if let false = async { a > 5 || b > 5 }.await && b > 0 {
        show("scrutinee");
    }
    show(loop {
        break async { 'inner: loop { break 'inner a } }.await;
    });
    for i in 0..async { show("end"); a }.await {
        show(i);
    }
    async { show("tail"); a }.await - 1
}

#[ambimode]
async fn attributes() -> u8 {
    #![allow(overflowing_literals)]
    let mut count = 0;
    #[cfg(any())]
    ready(show("never")).await;
    #[cfg(any())]
    async { count += 1 }.await;
    #[cfg(all())]
    async { count += 2 }.await;
    count + 256
}

#[derive(Debug)]
enum Grade {
    F,
}

#[ambimode]
async fn futures<B, A, F>(first: F, nested: A, number: &i32) -> std::io::Result<i32>
where
    B: Future<Output = i32>,
    A: Future<Output = B>,
    F: Future<Output = std::io::Result<i32>>,
    for<'a> &'a i32: std::ops::Add<i32>,
{
    fn twice<F: Clone>(x: F) -> (F, F) {
        (x.clone(), x)
    }
    macro_rules! F {
        () => {
            Grade::F
        };
    }
    show((Grade::F, F!(), twice("nested")));
    Ok(first.await? + nested.await.await + *number)
}

// Not the standard trait: a number is its own output, so that the bounds hold in both builds.
mod numbers {
    pub trait Future: std::ops::Not<Output: std::fmt::Debug> {
        type Number;
    }

    impl Future for u64 {
        type Number = u64;
    }

    #[ambimode::ambimode]
    pub async fn inverted<
        #[cfg(any())] F: Future<Number = u32>,
        #[cfg(all())] F: Future<Number = u64>,
    >(x: F) {
        super::show(!x);
    }
}

#[ambimode]
fn captured<'a, F: Future<Output = Cow<'a, str>>>(text: F) -> impl Sized + use<F> {
    text
}

#[must_be_sync]
fn is_none<F: Future<Output = Option<u8>>>(a: F) -> bool {
    a as F == None
}

pub const SEVEN: i32 = 7;

macro_rules! with_fragments {
    ($v:vis, $e:expr, $awaiting:expr, $t:ty, $p:pat, $path:path, $l:lifetime, $b:block, $m:meta,
     $i:item, $x:ident, $op:tt, $attributed:expr, $($s:stmt);*) => {
        #[ambimode]
        static STATIC: usize = $e * 2;

        #[ambimode]
        $v async fn untouched() -> usize {
            $e * 2
        }

        #[ambimode]
        #[$m]
        $v async fn rebuilt(value: &$t) $b

        #[ambimode]
        $i

        #[ambimode]
        async fn fragments() {
            let hygienic = 1;
            $($s)*
            let doubled = $e * 2 + $awaiting * 10;
            show((doubled, $e * 2, $x, hygienic, $crate::SEVEN));
            let empty = $path();
            let matched = $l: loop {
                if let number @ $p = ready(2).await {
                    break $l number;
                }
            };
            $attributed;
            show(doubled $op -1);
            show((empty, matched, STATIC));
        }
    };
}

with_fragments!(
    pub(crate),
    1 + 1,
    ready(1).await + 2,
    dyn Debug + Send,
    1 | 2,
    Vec<u8>::new,
    'label,
    { ready(show("block")).await },
    allow(unused_variables),
    async fn item() -> u8 { ready(5).await },
    hygienic,
    <,
    #[rustfmt::skip] show("attributed"),
    let hygienic = ready(40).await; show("statement"); show("another")
);

// Each `..` is written directly before a comma, and so arrives joined to the `=>`.
macro_rules! with_open_ranges {
    ($dots:tt, $a:tt $b:tt,) => {
        #[ambimode]
        async fn open_ranges(code: u16) {
            show(match code { $a $b => "untouched", _ => "other" });
            show(match code {
                0 | $a $b => ready("rebuilt").await,
                1 $dots => "other",
            });
        }
    };
}

with_open_ranges!(.., 500..,);

#[ambimode]
async fn all() {
    precedence(2, 5).await;
    show(position(2).await);
    show(attributes().await);
    show(futures(ready(Ok(1)), ready(ready(2)), &3).await);
    show(untouched().await);
    rebuilt(&1).await;
    show(item().await);
    fragments().await;
    numbers::inverted(1).await;
    let _ = captured(ready(Cow::from(&String::new())));
    show(is_none(None));
    open_ranges(503).await;
}

fn main() {
    finish(all());
}
